#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/system/Log.h"

// An ordered list of non-owning listener registrations. Notifying walks a snapshot, so a listener
// may add or remove listeners (itself included) while it is being called: the ones added join the
// next round, the ones removed are not called again in this one.
template <typename Listener>
class ListenerRegistry {
public:
    // Registering
    void Add(std::span<Listener* const> listeners) {
        for (Listener* listener : listeners) {
            if (listener == nullptr) {
                engine::Log::Error("ListenerRegistry: ignored an empty listener");
                continue;
            }
            registrations_.push_back({listener, nextSerial_++});
        }
    }
    // Drops the first registration of `listener`; an unknown listener changes nothing.
    void Remove(Listener* listener) {
        const auto it = std::find_if(registrations_.begin(), registrations_.end(),
                                     [listener](const Registration& r) { return r.listener == listener; });
        if (it != registrations_.end()) registrations_.erase(it);
    }
    void Clear() { registrations_.clear(); }

    // Notifying, in registration order: `tell(listener)` for each registered listener.
    template <typename Tell>
    void Notify(Tell tell) const {
        const std::vector<Registration> snapshot = registrations_;
        for (const Registration& registration : snapshot)
            if (IsRegistered(registration.serial)) tell(*registration.listener);
    }

    std::size_t Count() const { return registrations_.size(); }

private:
    struct Registration {
        Listener* listener;
        std::uint64_t serial;  // tells a removed registration from a later one of the same listener
    };

    bool IsRegistered(std::uint64_t serial) const {
        return std::any_of(registrations_.begin(), registrations_.end(),
                           [serial](const Registration& r) { return r.serial == serial; });
    }

    std::vector<Registration> registrations_;
    std::uint64_t nextSerial_ = 0;
};
