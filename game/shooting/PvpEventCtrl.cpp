/*
 * Carries shot messages from whoever reports them to whoever listens, synchronously and on the
 * caller's stack. Each notify call first counts and traces the message, then runs the handlers
 * subscribed to that event. Player hits go on to a second list of watchers, which is kept apart so
 * that clearing the subscriptions leaves it in place. All of this is static state shared by the
 * whole process, and the run-state registration resets the subscriptions and the count.
 */
#include "game/shooting/PvpEventCtrl.h"

#include <algorithm>

#include "engine/system/RunState.h"
#include "engine/system/TraceSink.h"
#include "uifw/WatcherList.h"

namespace Pvp {
namespace {

// One event's subscribers. Every change builds a new list, so a notification that is running
// goes on with the list it started with.
template <class Handler>
class Subscribers {
public:
    void Add(const Handler& handler) {
        auto next = std::make_shared<std::vector<Handler>>(*list_);
        next->push_back(handler);
        list_ = std::move(next);
    }

    void RemoveLast(const Handler& handler) {
        const auto found = std::find(list_->rbegin(), list_->rend(), handler);
        if (found == list_->rend()) return;
        auto next = std::make_shared<std::vector<Handler>>(*list_);
        // Converts the reverse position to a forward index: removing A from {A, B, A} finds the
        // last A at distance 3 from rend, so index 2 is erased and the first A stays.
        next->erase(next->begin() + (std::distance(found, list_->rend()) - 1));
        list_ = std::move(next);
    }

    void Clear() { list_ = std::make_shared<const std::vector<Handler>>(); }

    // The arguments are made only when someone listens.
    template <class MakeArgs>
    void Notify(std::string_view sender, MakeArgs makeArgs) const {
        if (list_->empty()) return;
        // This second owner keeps the list alive when a handler subscribes, unsubscribes or
        // clears, since each of those replaces list_ during the loop.
        const std::shared_ptr<const std::vector<Handler>> running = list_;
        const auto args = makeArgs();
        for (const Handler& handler : *running) handler(sender, args);
    }

private:
    std::shared_ptr<const std::vector<Handler>> list_ = std::make_shared<const std::vector<Handler>>();
};

// A function-local static is built on first use, so code running during static initialisation can
// already subscribe.
Subscribers<PvpEventCtrl::FireHandler>& PlayerFire() {
    static Subscribers<PvpEventCtrl::FireHandler> subscribers;
    return subscribers;
}

Subscribers<PvpEventCtrl::HitHandler>& PlayerBulletHit() {
    static Subscribers<PvpEventCtrl::HitHandler> subscribers;
    return subscribers;
}

Subscribers<PvpEventCtrl::HitHandler>& RivalBulletHit() {
    static Subscribers<PvpEventCtrl::HitHandler> subscribers;
    return subscribers;
}

int& Published() {
    static int published = 0;
    return published;
}

// Callers run this before notifying, so a message precedes in the trace whatever its handlers
// publish.
void Record(std::string_view message) {
    ++Published();
    engine::TraceSink::Write("bus", message);
}

void RecordHit(std::string_view event, bool isHit, int score) {
    Record(std::string(event) + (isHit ? " true " : " false ") + std::to_string(score));
}

// Leaves the count and the player hit watchers untouched; ResetBus adds the count for a new run.
void ClearSubscriptions() {
    PlayerBulletHit().Clear();
    RivalBulletHit().Clear();
    PlayerFire().Clear();
}

void ResetBus() {
    ClearSubscriptions();
    Published() = 0;
}

const engine::RunState::Registration pvpEventCtrlRunState("Pvp::PvpEventCtrl", &ResetBus);

}  // namespace

void PvpEventCtrl::ResetSubscriptions() { ClearSubscriptions(); }

void PvpEventCtrl::SubscribePlayerFire(const FireHandler& handler) { PlayerFire().Add(handler); }
void PvpEventCtrl::UnsubscribePlayerFire(const FireHandler& handler) { PlayerFire().RemoveLast(handler); }
void PvpEventCtrl::SubscribePlayerBulletHit(const HitHandler& handler) { PlayerBulletHit().Add(handler); }
void PvpEventCtrl::UnsubscribePlayerBulletHit(const HitHandler& handler) { PlayerBulletHit().RemoveLast(handler); }
void PvpEventCtrl::SubscribeRivalBulletHit(const HitHandler& handler) { RivalBulletHit().Add(handler); }
void PvpEventCtrl::UnsubscribeRivalBulletHit(const HitHandler& handler) { RivalBulletHit().RemoveLast(handler); }

void PvpEventCtrl::NotifyPlayerFire() {
    Record("PlayerFire");
    PlayerFire().Notify("Player Fire", [] { return EventArgs{}; });
}

namespace {
// Two std::function objects can't be compared for equality, so watchers are removed by the id that
// adding returned.
uifw::WatcherList<const BulletHitEventArgs&>& PlayerHitWatchers() {
    static uifw::WatcherList<const BulletHitEventArgs&> watchers;
    return watchers;
}
}  // namespace

void PvpEventCtrl::NotifyPlayerBulletHit(bool isHit, int score) {
    RecordHit("PlayerBulletHit", isHit, score);
    PlayerBulletHit().Notify("Player", [=] { return BulletHitEventArgs(isHit, score); });
    // Watchers run after the subscribers, so by then the mode's handlers have already dealt with
    // the shot.
    PlayerHitWatchers().Notify(BulletHitEventArgs(isHit, score));
}

int PvpEventCtrl::AddPlayerHitWatcher(std::function<void(const BulletHitEventArgs&)> watcher) {
    return PlayerHitWatchers().Add(std::move(watcher));
}
void PvpEventCtrl::RemovePlayerHitWatcher(int id) { PlayerHitWatchers().Remove(id); }

void PvpEventCtrl::NotifyRivalBulletHit(bool isHit, int score) {
    RecordHit("RivalBulletHit", isHit, score);
    RivalBulletHit().Notify("Rival", [=] { return BulletHitEventArgs(isHit, score); });
}

int PvpEventCtrl::PublishedCount() { return Published(); }

}  // namespace Pvp
