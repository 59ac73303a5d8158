/*
 * Publishes shot events through the static PvpEventCtrl bus and checks who hears them, in what
 * order and with which sender. Listeners bind their methods as handlers and append to one shared
 * log, which the tests compare as a whole, so a missing, extra or misplaced call shows up.
 * Subscriptions are static and outlive a test, so RunState::ResetAll() has to clear them around
 * each one. The last test uses engine components instead, to cover a subscriber that is destroyed
 * while still subscribed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/system/RunState.h"
#include "engine/system/TraceRecorder.h"
#include "game/shooting/PvpEventCtrl.h"
#include "support/game/GameWorldFixture.h"

namespace {

using Pvp::BulletHitEventArgs;
using Pvp::EventArgs;
using Pvp::PvpEventCtrl;
using FireHandler = PvpEventCtrl::FireHandler;
using HitHandler = PvpEventCtrl::HitHandler;

// Everything a listener hears, in one log shared by all listeners: "name:sender:hit score".
struct Heard {
    std::vector<std::string> lines;
};

struct Listener {
    std::string name;
    Heard* heard;
    // The sender is copied into a string of its own, because the log is read after the
    // notification has returned.
    void Fire(std::string_view sender, const EventArgs&) { heard->lines.push_back(name + ":" + std::string(sender)); }
    void Hit(std::string_view sender, const BulletHitEventArgs& args) {
        heard->lines.push_back(name + ":" + std::string(sender) + ":" + (args.IsHit ? "hit " : "miss ") +
                               std::to_string(args.Score));
    }
    // Has the same signature as Hit, so both can be bound to one event and differ only in the
    // operation.
    void Other(std::string_view, const BulletHitEventArgs&) { heard->lines.push_back(name + ":other"); }
};

class PvpEventCtrlTest : public ::testing::Test {
protected:
    PvpEventCtrlTest() { engine::RunState::ResetAll(); }
    // Runs before the members are destroyed, so the bus drops its handlers while the listeners
    // they point to still exist.
    ~PvpEventCtrlTest() override { engine::RunState::ResetAll(); }

    engine::TraceRecorder traces_;

    // Declared ahead of the listeners, which keep a pointer to it, and therefore destroyed after
    // them.
    Heard heard_;
    Listener a_{"a", &heard_}, b_{"b", &heard_};
};

TEST_F(PvpEventCtrlTest, EachEventReachesItsSubscribersInOrderWithItsSender) {
    PvpEventCtrl::SubscribePlayerBulletHit(HitHandler::Bind(&a_, &Listener::Hit));
    PvpEventCtrl::SubscribePlayerBulletHit(HitHandler::Bind(&b_, &Listener::Hit));
    // Only b listens to the rival, so a line from a with sender Rival would mean that the two hit
    // events share a list.
    PvpEventCtrl::SubscribeRivalBulletHit(HitHandler::Bind(&b_, &Listener::Hit));
    PvpEventCtrl::SubscribePlayerFire(FireHandler::Bind(&a_, &Listener::Fire));

    PvpEventCtrl::NotifyPlayerFire();
    PvpEventCtrl::NotifyPlayerBulletHit(true, 10);
    PvpEventCtrl::NotifyRivalBulletHit(false, 0);
    EXPECT_EQ(heard_.lines, (std::vector<std::string>{"a:Player Fire", "a:Player:hit 10", "b:Player:hit 10",
                                                      "b:Rival:miss 0"}));
}

// Subscriptions form a list, not a set: the same handler added twice holds two places and logs two
// lines.
TEST_F(PvpEventCtrlTest, AHandlerSubscribedTwiceRunsTwice) {
    const HitHandler handler = HitHandler::Bind(&a_, &Listener::Hit);
    PvpEventCtrl::SubscribeRivalBulletHit(handler);
    PvpEventCtrl::SubscribeRivalBulletHit(handler);
    PvpEventCtrl::NotifyRivalBulletHit(true, 7);
    EXPECT_EQ(heard_.lines, (std::vector<std::string>{"a:Rival:hit 7", "a:Rival:hit 7"}));
}

// The list is a.Hit, b.Hit, a.Hit, a.Other. Removing a.Hit takes the third entry and leaves a, b,
// a.Other; taking the first instead would log b before a.
TEST_F(PvpEventCtrlTest, UnsubscribingTakesOutTheMostRecentMatchOnly) {
    PvpEventCtrl::SubscribePlayerBulletHit(HitHandler::Bind(&a_, &Listener::Hit));
    PvpEventCtrl::SubscribePlayerBulletHit(HitHandler::Bind(&b_, &Listener::Hit));
    PvpEventCtrl::SubscribePlayerBulletHit(HitHandler::Bind(&a_, &Listener::Hit));
    PvpEventCtrl::SubscribePlayerBulletHit(HitHandler::Bind(&a_, &Listener::Other));
    // A freshly bound handler matches; another owner or another operation does not.
    PvpEventCtrl::UnsubscribePlayerBulletHit(HitHandler::Bind(&a_, &Listener::Hit));
    // b is subscribed with Hit only, so this matches nothing and must leave the list as it is.
    PvpEventCtrl::UnsubscribePlayerBulletHit(HitHandler::Bind(&b_, &Listener::Other));
    PvpEventCtrl::NotifyPlayerBulletHit(true, 5);
    EXPECT_EQ(heard_.lines, (std::vector<std::string>{"a:Player:hit 5", "b:Player:hit 5", "a:other"}));
}

// The first notification runs over changer and a, although changer removes a and adds b on the
// way. The second runs over changer and b. In it changer adds b once more, but that entry waits
// too, so "b:other" is logged once, not twice.
TEST_F(PvpEventCtrlTest, ChangesDuringANotificationTakeEffectFromTheNextOne) {
    struct Changer {
        Listener* late;
        Listener* victim;
        void Hit(std::string_view, const BulletHitEventArgs&) {
            PvpEventCtrl::SubscribePlayerBulletHit(HitHandler::Bind(late, &Listener::Other));
            PvpEventCtrl::UnsubscribePlayerBulletHit(HitHandler::Bind(victim, &Listener::Hit));
        }
    } changer{&b_, &a_};
    // changer is a local and stays subscribed when the test ends; the reset in the fixture's
    // destructor drops it before another test can publish.
    PvpEventCtrl::SubscribePlayerBulletHit(HitHandler::Bind(&changer, &Changer::Hit));
    PvpEventCtrl::SubscribePlayerBulletHit(HitHandler::Bind(&a_, &Listener::Hit));

    PvpEventCtrl::NotifyPlayerBulletHit(true, 1);
    EXPECT_EQ(heard_.lines, std::vector<std::string>{"a:Player:hit 1"});  // a still ran, b not yet
    heard_.lines.clear();
    PvpEventCtrl::NotifyPlayerBulletHit(true, 2);
    EXPECT_EQ(heard_.lines, std::vector<std::string>{"b:other"});
}

// One subscriber on each of the three events, so a reset that forgot one list would leave a line
// in the log.
TEST_F(PvpEventCtrlTest, ResetReachesNoEarlierSubscriberOfAnyEvent) {
    PvpEventCtrl::SubscribePlayerFire(FireHandler::Bind(&a_, &Listener::Fire));
    PvpEventCtrl::SubscribePlayerBulletHit(HitHandler::Bind(&a_, &Listener::Hit));
    PvpEventCtrl::SubscribeRivalBulletHit(HitHandler::Bind(&a_, &Listener::Hit));
    engine::RunState::ResetAll();
    PvpEventCtrl::NotifyPlayerFire();
    PvpEventCtrl::NotifyPlayerBulletHit(true, 3);
    PvpEventCtrl::NotifyRivalBulletHit(true, 3);
    EXPECT_TRUE(heard_.lines.empty());
}

// The first two events are published with no subscriber and must still be recorded, in order of
// publication and with the hit flag and score as text.
TEST_F(PvpEventCtrlTest, TheTraceRecordsEveryPublicationWhetherAnyoneListens) {
    PvpEventCtrl::NotifyPlayerFire();
    PvpEventCtrl::NotifyPlayerBulletHit(false, 0);
    PvpEventCtrl::SubscribeRivalBulletHit(HitHandler::Bind(&a_, &Listener::Hit));
    PvpEventCtrl::NotifyRivalBulletHit(true, 19);
    EXPECT_EQ(traces_.Records("bus"),
              (std::vector<std::string>{"PlayerFire", "PlayerBulletHit false 0", "RivalBulletHit true 19"}));
    EXPECT_EQ(heard_.lines, std::vector<std::string>{"a:Rival:hit 19"});
}

// A subscriber that is an engine object and was destroyed without unsubscribing.
class PvpEventCtrlWorldTest : public GameWorldFixture {
protected:
    struct Recorder : engine::Component {
        static constexpr std::string_view kTypeName = "Recorder";
        int calls = 0;
        void Hit(std::string_view, const BulletHitEventArgs&) { ++calls; }
    };
};

TEST_F(PvpEventCtrlWorldTest, AHandlerOfADestroyedObjectIsSkipped) {
    // This fixture does not derive from PvpEventCtrlTest, so the test clears the bus itself, here
    // and at its end.
    engine::RunState::ResetAll();
    engine::GameObject* object = engine::GameObject::Create("Gone");
    auto* gone = object->AddComponent<Recorder>();
    auto* staying = engine::GameObject::Create("Staying")->AddComponent<Recorder>();
    PvpEventCtrl::SubscribePlayerBulletHit(HitHandler::Bind(gone, &Recorder::Hit));
    PvpEventCtrl::SubscribePlayerBulletHit(HitHandler::Bind(staying, &Recorder::Hit));
    PvpEventCtrl::NotifyPlayerBulletHit(true, 1);
    // The count has to be read before the object is destroyed, as gone points to freed memory
    // afterwards.
    EXPECT_EQ(gone->calls, 1);
    engine::DestroyImmediate(object);
    PvpEventCtrl::NotifyPlayerBulletHit(true, 1);  // the freed one is not called; the next one is
    // staying was subscribed after gone, so a count of 2 proves that the dead handler is passed
    // over without ending the round.
    EXPECT_EQ(staying->calls, 2);
    engine::RunState::ResetAll();
}

}  // namespace
