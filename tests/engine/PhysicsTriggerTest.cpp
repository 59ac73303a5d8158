/*
 * Drives whole frames with Step and checks which objects hear that a contact began, in what order
 * and how often, for 3D and 2D colliders. ContactLog writes what it hears to the shared Journal,
 * then runs an action the test may have set. Journal::Take hands the lines over and empties the
 * journal, so a test that takes after a step sees what is new since the last take. Mover shifts
 * the bullets in FixedUpdate. The ring tests build on the same helpers and count their contacts
 * apart, through contactCount2D.
 */
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/system/Log.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Vector3;
using Entries = Journal::Entries;

// Journals every contact it hears as "<object>.enter <other object>" ("enter2D" in 2D), then
// runs the test's action, which may destroy anything, this one included.
class ContactLog : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ContactLog";
    std::function<void(ContactLog& self, engine::Component& other)> onEnter;

    void OnTriggerEnter(engine::Collider& other) override { Heard(".enter ", other); }
    void OnTriggerEnter2D(engine::Collider2D& other) override { Heard(".enter2D ", other); }

private:
    void Heard(std::string_view how, engine::Component& other) {
        // Written before the action runs, so the line stands even if the action throws or destroys
        // this object.
        Journal::Record(gameObject().name() + std::string(how) + other.gameObject().name());
        // The copy keeps the function alive when the action destroys this component and the
        // onEnter member with it.
        if (const auto action = onEnter) action(*this, other);
    }
};

// Moves its object every physics step, as a bullet's script does.
class Mover : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Mover";
    // Units per second: at 1/50 s a step, 500 moves the object 10 each step.
    Vector3 velocity;

protected:
    void FixedUpdate() override { transform().Translate(velocity * engine::Time::deltaTime()); }
};

class PhysicsTriggerTest : public EngineTest {
protected:
    GameObject& Make(std::string name, Vector3 position) {
        GameObject* object = GameObject::Create(std::move(name));
        object->transform().SetPosition(position);
        object->AddComponent<ContactLog>();
        return *object;
    }
    // Gives the wall no body and leaves isTrigger at its default, on which the tests that expect
    // contacts rely. The bullet brings the body.
    GameObject& Wall(std::string name, Vector3 position, Vector3 size) {
        GameObject& wall = Make(std::move(name), position);
        wall.AddComponent<engine::BoxCollider>()->size = size;
        return wall;
    }
    // A small sphere with a body, flying at `velocity` (1/50 of it per step).
    GameObject& Bullet(std::string name, Vector3 position, Vector3 velocity, float radius = 0.05f) {
        GameObject& bullet = Make(std::move(name), position);
        bullet.AddComponent<engine::SphereCollider>()->radius = radius;
        bullet.AddComponent<engine::Rigidbody>();
        bullet.AddComponent<Mover>()->velocity = velocity;
        return bullet;
    }
    GameObject& Circle(std::string name, Vector3 position, float radius) {
        GameObject& circle = Make(std::move(name), position);
        circle.AddComponent<engine::CircleCollider2D>()->radius = radius;
        return circle;
    }
    std::size_t Contacts() { return world.Get<engine::PhysicsWorld>().contactCount(); }
};

TEST_F(PhysicsTriggerTest, AFastBulletMeetsAThinWallItCrossedBetweenTwoStepsOnce) {
    Wall("Wall", {0, 0, 10}, {10, 10, 0.1f});
    GameObject& bullet = Bullet("Bullet", {0, 0, -5}, {0, 0, 500});
    Step();
    // -5 + 500 / 50 = 5, still short of the wall, which fills z 9.95 to 10.05.
    EXPECT_EQ(bullet.transform().position().z, 5);
    EXPECT_EQ(Journal::Take(), Entries{});
    Step();  // from z 5 to 15: never inside the wall at a step
    EXPECT_EQ(bullet.transform().position().z, 15);
    EXPECT_EQ(Journal::Take(), (Entries{"Bullet.enter Wall", "Wall.enter Bullet"}));
    // The next path begins at 15, beyond the wall, so the contact ends, and its end is not
    // journaled.
    Step(3);
    EXPECT_EQ(Journal::Take(), Entries{});
    EXPECT_EQ(Contacts(), 0u);
}

TEST_F(PhysicsTriggerTest, AContactHandlerThatThrowsIsLoggedAndTheOtherSideStillHears) {
    struct Case {
        const char* hook;
        std::function<void()> makeBullet;  // meets a wall at the origin
        Entries heard;
    };
    const std::vector<Case> cases = {
        {"OnTriggerEnter",
         [&] {
             Wall("Wall", {}, {4, 4, 4});
             Bullet("Bullet", {}, {});
         },
         {"Bullet.enter Wall", "Wall.enter Bullet"}},
        {"OnTriggerEnter2D",
         [&] {
             Circle("Wall", {}, 2);
             Circle("Bullet", {}, 1).AddComponent<engine::Rigidbody2D>();
         },
         {"Bullet.enter2D Wall", "Wall.enter2D Bullet"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        traces.Clear();
        c.makeBullet();
        // Set once the wall exists and before the step that makes the contact. Heard has journaled
        // its line by the time this throws, so both entries are expected.
        GameObject::Find("Wall")->GetComponent<ContactLog>()->onEnter = [](ContactLog&, engine::Component&) {
            throw std::runtime_error("jammed");
        };
        Step();
        EXPECT_EQ(Journal::Take(), c.heard);
        EXPECT_TRUE(traces.Contains("log", std::string(c.hook) +
                                          " of ContactLog on \"Untitled/Wall\" stopped on an error: jammed"));
        // Clears this pass's Wall and Bullet, since the next pass makes new ones under the same
        // names and looks the wall up by name.
        world.Shutdown();
    }
}

TEST_F(PhysicsTriggerTest, AContactLastsWhileTheyTouchAndBeginsAgainAfterTheyPart) {
    Wall("Zone", {}, {4, 4, 4});
    GameObject& bullet = Bullet("Bullet", {}, {});
    const Entries met{"Bullet.enter Zone", "Zone.enter Bullet"};
    struct Row {
        Vector3 position;  // set before the frame
        Entries heard;
        std::size_t contacts;
    };
    // The bullet has no velocity, so SetPosition alone moves it, and the stretch between two steps
    // counts as its path. The zone reaches 2 from the origin: going from 0.5 to 10 still crosses
    // it, and the contact ends a step later, when the bullet rests at 10.
    const std::vector<Row> rows = {
        {{0, 0, 0}, met, 1},
        {{0.5f, 0, 0}, {}, 1},   // still inside
        {{10, 0, 0}, {}, 1},     // the way out still touches it
        {{10, 0, 0}, {}, 0},     // apart: the contact ends unheard
        {{0, 0, 0}, met, 1},     // back in: a new contact
        {{1.9f, 0, 0}, {}, 1},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        bullet.transform().SetPosition(rows[i].position);
        Step();
        EXPECT_EQ(Journal::Take(), rows[i].heard) << "frame " << i;
        EXPECT_EQ(Contacts(), rows[i].contacts) << "frame " << i;
    }
}

TEST_F(PhysicsTriggerTest, AColliderSwitchedOnWhileOverlappingBeginsContactAtTheNextStep) {
    auto* zone = Wall("Zone", {}, {4, 4, 4}).GetComponent<engine::BoxCollider>();
    GameObject& bullet = Bullet("Bullet", {}, {});
    const Entries met{"Bullet.enter Zone", "Zone.enter Bullet"};
    zone->SetEnabled(false);
    Step(2);
    EXPECT_EQ(Journal::Take(), Entries{});

    zone->SetEnabled(true);
    EXPECT_EQ(Journal::Take(), Entries{});  // not before the step
    Step();
    EXPECT_EQ(Journal::Take(), met);

    // Off and on again with no step between still breaks the contact, so the next step begins a
    // new one.
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    Step();
    EXPECT_EQ(Journal::Take(), met);

    bullet.SetActive(false);
    Step();
    bullet.SetActive(true);
    Step();
    EXPECT_EQ(Journal::Take(), met);
}

// The rig's body also owns the colliders of its children. The arm spans x 0.7 to 1.7, so it
// overlaps the rig's sphere of radius 1 and meets the hand's near side at 1.7, yet no contact
// begins.
TEST_F(PhysicsTriggerTest, CollidersOfOneObjectOrOneBodyNeverTouchEachOther) {
    GameObject& rig = Make("Rig", {});
    rig.AddComponent<engine::Rigidbody>();
    rig.AddComponent<engine::SphereCollider>()->radius = 1;
    rig.AddComponent<engine::SphereCollider>()->radius = 0.5f;
    GameObject& arm = Wall("Arm", {1.2f, 0, 0}, {1, 1, 1});
    arm.transform().SetParent(&rig.transform());
    GameObject& hand = Make("Hand", {2.2f, 0, 0});
    hand.AddComponent<engine::SphereCollider>()->radius = 0.5f;
    hand.transform().SetParent(&arm.transform());
    // Overlapping, but neither moves.
    Make("Rock", {0, 10, 0}).AddComponent<engine::SphereCollider>();
    Make("Stone", {0, 10.5f, 0}).AddComponent<engine::SphereCollider>();
    Step(2);
    EXPECT_EQ(Journal::Take(), Entries{});

    // The arm's contact is heard on the arm and on the object of the body it belongs to.
    Wall("Post", {1.2f, 0.9f, 0}, {0.2f, 1, 0.2f});
    // The post fills x 1.1 to 1.3 and y 0.4 to 1.4. It dips into the arm, whose top is at 0.5, but
    // clears the rig's larger sphere: its nearest point is sqrt(1.21 + 0.16) = 1.17 from the
    // centre. The post hears the arm, the object of the collider it met, and not the rig.
    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"Arm.enter Post", "Rig.enter Post", "Post.enter Arm"}));
}

TEST_F(PhysicsTriggerTest, AContactNeedsATriggerOnOneSide) {
    auto* zone = Wall("Zone", {}, {4, 4, 4}).GetComponent<engine::BoxCollider>();
    auto* bullet = Bullet("Bullet", {}, {}).GetComponent<engine::SphereCollider>();
    zone->isTrigger = false;
    bullet->isTrigger = false;
    Step();
    EXPECT_EQ(Journal::Take(), Entries{});
    // One side is enough, and the overlap that was already there begins a contact at the next
    // step.
    zone->isTrigger = true;
    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"Bullet.enter Zone", "Zone.enter Bullet"}));
}

TEST_F(PhysicsTriggerTest, ComponentsSwitchedOffStillHearContacts) {
    GameObject& zone = Wall("Zone", {}, {4, 4, 4});
    zone.GetComponent<ContactLog>()->SetEnabled(false);  // so that a contact can switch it on
    Bullet("Bullet", {}, {});
    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"Bullet.enter Zone", "Zone.enter Bullet"}));
}

TEST_F(PhysicsTriggerTest, TwoMovingBodiesMeetOnlyWhereTheyAreAtTheSameMoment) {
    struct Case {
        std::string name;
        Vector3 crosserStart;
        Entries heard;
    };
    // In the second step the runner goes from z 0 to 10 and the crosser 5 to the left along z 5.
    // Crossing behind, the runner's path runs through where the crosser ends, yet the crosser
    // gets there only after the runner passed. Crossing in front, they meet halfway, where
    // neither is at the end of the step.
    const std::vector<Case> cases = {
        {"crossing behind the runner", {10, 0, 5}, {}},
        {"crossing as the runner passes", {7.5f, 0, 5}, {"Runner.enter Crosser", "Crosser.enter Runner"}},
    };
    // The radii add up to 1. Crossing behind, the two come no closer than sqrt(5) = 2.24, at 0.6
    // of the second step; in the other case both centres are at x 0, z 5 halfway through.
    for (const Case& c : cases) {
        GameObject& runner = Bullet("Runner", {0, 0, -10}, {0, 0, 500}, 0.5f);
        GameObject& crosser = Bullet("Crosser", c.crosserStart, {-250, 0, 0}, 0.5f);
        Step(2);
        EXPECT_EQ(Journal::Take(), c.heard) << c.name;
        engine::DestroyImmediate(&runner);
        engine::DestroyImmediate(&crosser);
    }
}

struct HandlerCase {
    std::string name;
    std::string actor;  // the object whose contacts run the action
    std::function<void(ContactLog& self, engine::Component& other)> action;
    Entries heard;
    bool bulletRemains;
};

TEST_F(PhysicsTriggerTest, HandlersMayDestroyOrSwitchOffEitherSide) {
    // One step takes the bullet through both walls.
    const Entries everything{"Bullet.enter Wall1", "Wall1.enter Bullet", "Bullet.enter Wall2", "Wall2.enter Bullet"};
    auto destroySelf = [](ContactLog& self, engine::Component&) { engine::DestroyImmediate(&self.gameObject()); };
    // A contact is told to the bullet first and then to the wall, and each call depends on what
    // earlier handlers did. A destroyed bullet ends the telling at once; a bullet switched off
    // hears no more, but both walls still hear it; a wall switched off or destroyed by the bullet
    // misses its own call. Destroy waits for the end of the frame, so the four lines are still
    // heard.
    const std::vector<HandlerCase> cases = {
        {"nobody acts", "", nullptr, everything, true},
        {"the bullet destroyed at once", "Bullet", destroySelf, {"Bullet.enter Wall1"}, false},
        {"the bullet destroyed at the end of the frame", "Bullet",
         [](ContactLog& self, engine::Component&) { engine::Destroy(&self.gameObject()); }, everything, false},
        {"the bullet switched off", "Bullet",
         [](ContactLog& self, engine::Component&) { self.gameObject().SetActive(false); },
         {"Bullet.enter Wall1", "Wall1.enter Bullet", "Wall2.enter Bullet"}, true},
        {"each wall hit switched off", "Bullet",
         [](ContactLog&, engine::Component& other) { other.gameObject().SetActive(false); },
         {"Bullet.enter Wall1", "Bullet.enter Wall2"}, true},
        {"each wall hit destroyed at once", "Bullet",
         [](ContactLog&, engine::Component& other) { engine::DestroyImmediate(&other.gameObject()); },
         {"Bullet.enter Wall1", "Bullet.enter Wall2"}, true},
        {"a wall destroying itself at once", "Wall1", destroySelf, everything, true},
    };
    for (const HandlerCase& c : cases) {
        // Handles, because an action may destroy one of these while the loop still needs to ask
        // whether the bullet lives.
        const engine::Handle<GameObject> made[] = {&Wall("Wall1", {0, 0, 10}, {10, 10, 0.1f}),
                                                   &Wall("Wall2", {0, 0, 12}, {10, 10, 0.1f}),
                                                   &Bullet("Bullet", {0, 0, -5}, {0, 0, 500})};
        if (!c.actor.empty()) GameObject::Find(c.actor)->GetComponent<ContactLog>()->onEnter = c.action;
        // The first step ends at z 5; the second runs to 15 and crosses the walls at 10 and 12 in
        // that order.
        Step(2);
        EXPECT_EQ(Journal::Take(), c.heard) << c.name;
        EXPECT_EQ(static_cast<bool>(made[2]), c.bulletRemains) << c.name;
        Step(2);
        EXPECT_EQ(Journal::Take(), Entries{}) << c.name;
        EXPECT_EQ(Contacts(), 0u) << c.name;
        for (const auto& object : made) engine::DestroyImmediate(object.Get());
    }
}

// Rings around a target at depth 50, as the scorer finds them: radii 1 to 5, the second one
// made of a unit circle scaled up (its depth scale plays no part).
class PhysicsRingsTest : public PhysicsTriggerTest {
protected:
    PhysicsRingsTest() {
        for (int ring = 1; ring <= 5; ++ring)
            Circle("Ring" + std::to_string(ring), {0, 0, 50}, ring == 2 ? 1.0f : static_cast<float>(ring));
        // The larger of the x and y scales sets the radius: 1 x 2 = 2. If the depth scale of 9
        // counted, this ring would also hold points as far out as ring 5.
        GameObject::Find("Ring2")->transform().SetLocalScale({2, 0.5f, 9});
    }
    // A point-sized circle with a body, shown far in front of the rings.
    GameObject& Mark(float x, float y) {
        GameObject& mark = Circle("Mark", {x, y, -3}, 0);
        mark.AddComponent<engine::Rigidbody2D>();
        return mark;
    }
    // For each ring the mark hears first and then the ring. The rings must be given in the order
    // they are heard, which is the order they were made.
    static Entries Met(std::initializer_list<int> rings) {
        Entries heard;
        for (int ring : rings) {
            heard.push_back("Mark.enter2D Ring" + std::to_string(ring));
            heard.push_back("Ring" + std::to_string(ring) + ".enter2D Mark");
        }
        return heard;
    }
};

TEST_F(PhysicsRingsTest, APointTouchesEveryRingThatHoldsItOnce) {
    struct Case {
        float x, y;
        Entries heard;
    };
    // With a radius of 0 the mark touches a ring when its distance from the centre is at most the
    // ring's radius: (3, 4) lies exactly 5 out and still touches ring 5.
    const std::vector<Case> cases = {
        {0, 0, Met({1, 2, 3, 4, 5})},
        {0.5f, 2.5f, Met({3, 4, 5})},  // 2.55 from the centre
        {1.9f, 0, Met({2, 3, 4, 5})},
        {3, 4, Met({5})},  // on the outer ring's edge
        {0, 5.5f, {}},
    };
    for (const Case& c : cases) {
        GameObject& mark = Mark(c.x, c.y);
        Step();
        EXPECT_EQ(Journal::Take(), c.heard) << c.x << ", " << c.y;
        Step(3);
        EXPECT_EQ(Journal::Take(), Entries{}) << c.x << ", " << c.y;
        engine::DestroyImmediate(&mark);
    }
}

TEST_F(PhysicsRingsTest, RingsAloneNeverTouchEachOtherAndAMarkWithoutABodyTouchesNone) {
    // Built with Circle and not Mark, so it gets no body; it lies inside the five rings, yet no
    // contact is expected.
    Circle("Mark", {0, 0, -3}, 0);
    Step(2);
    EXPECT_EQ(Journal::Take(), Entries{});
    EXPECT_EQ(world.Get<engine::PhysicsWorld>().contactCount2D(), 0u);
}

TEST_F(PhysicsRingsTest, AMarkThatDestroysItselfOnItsFirstRingHearsNoMore) {
    GameObject& mark = Mark(0, 0);
    mark.GetComponent<ContactLog>()->onEnter = [](ContactLog& self, engine::Component&) {
        engine::DestroyImmediate(&self.gameObject());
    };
    Step(2);
    EXPECT_EQ(Journal::Take(), Entries{"Mark.enter2D Ring1"});
    EXPECT_EQ(world.Get<engine::PhysicsWorld>().contactCount2D(), 0u);
}

TEST_F(PhysicsRingsTest, AMovingMarkTouchesARingAgainAfterLeavingIt) {
    GameObject& mark = Mark(0, 4.5f);
    Step();
    EXPECT_EQ(Journal::Take(), Met({5}));
    // Beyond ring 5, which ends the contact in this one step, unlike the 3D case, where the way
    // out still counts. That is why ring 5 is heard again at 3.5, along with ring 4. The journal
    // is not taken in between, so the last check also shows that nothing was heard at 6.
    mark.transform().SetPosition({0, 6, 0});
    Step();
    mark.transform().SetPosition({0, 3.5f, 0});
    Step();
    EXPECT_EQ(Journal::Take(), Met({4, 5}));
}

}  // namespace
}  // namespace enginetest
