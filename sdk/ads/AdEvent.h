#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace sdk::ads {

// One notification of an ad object, as the SDK raises it: the handlers subscribed so far, called
// on the network's thread. Subscribing is safe from any thread, also while it is raised.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(Handler handler) {
        const std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
    }

    // Calls every handler outside the lock, so a handler may ask its ad about itself.
    void Raise(const Args&... args) const {
        std::vector<Handler> handlers;
        {
            const std::lock_guard lock(mutex_);
            handlers = handlers_;
        }
        for (const Handler& handler : handlers) handler(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

}  // namespace sdk::ads
