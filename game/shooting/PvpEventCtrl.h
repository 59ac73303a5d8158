#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Handle.h"

namespace Pvp {

// The platform's empty event arguments.
struct EventArgs {};

// The result of one bullet.
class BulletHitEventArgs : public EventArgs {
public:
    BulletHitEventArgs(bool isHit, int score) : IsHit(isHit), Score(score) {}

    bool IsHit;
    int Score;
};

// A handler bound to its owner: an object and one of its operations taking (sender, arguments).
// Two handlers are equal when they bind the same operation of the same owner, so a subscriber
// can unsubscribe with a freshly bound handler. A handler whose owner (an engine object) has
// been destroyed is skipped instead of being called on freed memory.
template <class Args>
class EventHandler {
public:
    template <class Owner>
    static EventHandler Bind(Owner* owner, void (Owner::*operation)(std::string_view sender, const Args& args)) {
        EventHandler handler;
        handler.owner_ = owner;
        handler.operation_ = std::make_shared<const Operation<Owner>>(operation);
        handler.call_ = [owner, operation](std::string_view sender, const Args& args) { (owner->*operation)(sender, args); };
        if constexpr (std::is_base_of_v<engine::Object, Owner>) handler.life_ = owner->Life();
        return handler;
    }

    void operator()(std::string_view sender, const Args& args) const {
        if (life_ && !life_->alive) return;
        call_(sender, args);
    }
    friend bool operator==(const EventHandler& a, const EventHandler& b) {
        return a.owner_ == b.owner_ && a.operation_ && b.operation_ && a.operation_->Equals(*b.operation_);
    }

private:
    struct AnyOperation {
        virtual ~AnyOperation() = default;
        virtual bool Equals(const AnyOperation& other) const = 0;
    };
    template <class Owner>
    struct Operation : AnyOperation {
        explicit Operation(void (Owner::*op)(std::string_view, const Args&)) : op(op) {}
        bool Equals(const AnyOperation& other) const override {
            const auto* same = dynamic_cast<const Operation*>(&other);
            return same && same->op == op;
        }
        void (Owner::*op)(std::string_view, const Args&);
    };

    const void* owner_ = nullptr;
    std::shared_ptr<const AnyOperation> operation_;
    std::function<void(std::string_view, const Args&)> call_;
    std::shared_ptr<engine::LifeToken> life_;
};

// The shot event bus: the rifle, the solver and the duel report here; the running mode
// controller listens. Handlers run in subscription order inside the notify call; a handler
// added or removed while a notification runs takes effect from the next one. Every message is
// handed to the installed trace sink as "bus", whether or not anyone listened: "PlayerFire",
// "PlayerBulletHit true 10", "RivalBulletHit false 0". A new run has no subscribers.
class PvpEventCtrl {
public:
    using FireHandler = EventHandler<EventArgs>;
    using HitHandler = EventHandler<BulletHitEventArgs>;

    // Subscribing appends (twice subscribed runs twice); unsubscribing takes out the most
    // recently added matching subscription.
    static void SubscribePlayerFire(const FireHandler& handler);
    static void UnsubscribePlayerFire(const FireHandler& handler);
    static void SubscribePlayerBulletHit(const HitHandler& handler);
    static void UnsubscribePlayerBulletHit(const HitHandler& handler);
    static void SubscribeRivalBulletHit(const HitHandler& handler);
    static void UnsubscribeRivalBulletHit(const HitHandler& handler);
    // Drops every subscription: a mode controller starts its match with a bus of its own.
    static void ResetSubscriptions();

    // Publishing, with the senders "Player Fire", "Player" and "Rival"
    static void NotifyPlayerFire();
    static void NotifyPlayerBulletHit(bool isHit, int score);
    static void NotifyRivalBulletHit(bool isHit, int score);

    // How many messages were published in this run.
    static int PublishedCount();

    // The player's shot results for the screens (the captions), which no mode's reset drops.
    static int AddPlayerHitWatcher(std::function<void(const BulletHitEventArgs&)> watcher);
    static void RemovePlayerHitWatcher(int id);
};

}  // namespace Pvp
