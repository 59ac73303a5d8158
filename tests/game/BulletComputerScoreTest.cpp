/*
 * Checks how ring contacts become one score per bullet. Touch hands colliders to OnTriggerEnter2D,
 * which notes the highest ring of each target and reports each newly hit body to the solver's
 * tempTarget. Destroying the scorer is what delivers: the total goes to the solver's
 * computerScoreList, and a score above zero also plays a sound and a haptic. The last test fires
 * real shots instead of feeding contacts by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ShotRangeFixture.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/system/Log.h"
#include "game/audio/AudioManager.h"
#include "game/shooting/bullet/BulletComputerScore.h"

namespace {

// A scorer fed ring contacts by hand, beside the range's solver and a sound player that knows the
// points calls.
class BulletComputerScoreTest : public ShotRangeFixture {
protected:
    BulletComputerScoreTest() {
        // These are the four totals of the case table below; the sound asked for is the total
        // followed by "point".
        AddSoundPlayer({"6point", "9point", "10point", "14point"});
        scorer_ = engine::GameObject::Create("square")->AddComponent<BulletComputerScore>();
        traces_.Clear();
        Settle();
    }

    // A ring collider named `ring` in the hierarchy root/Body/Rings/ring.
    engine::CircleCollider2D& Ring(const std::string& root, const std::string& ring) {
        // A root already in the scene is reused, so contacts naming the same root land on one
        // target; a new root first gets its Body and Rings.
        engine::GameObject* top = engine::GameObject::Find(root);
        if (!top) {
            top = engine::GameObject::Create(root);
            engine::GameObject* body = engine::GameObject::Create("Body");
            body->transform().SetParent(&top->transform());
            engine::GameObject::Create("Rings")->transform().SetParent(&body->transform());
        }
        // The ring object is new on each call, so touching "8" twice on A brings two separate
        // colliders of one target.
        engine::GameObject* object = engine::GameObject::Create(ring);
        object->transform().SetParent(top->transform().Find("Body/Rings"));
        return *object->AddComponent<engine::CircleCollider2D>();
    }

    void Touch(const std::vector<std::pair<std::string, std::string>>& contacts) {
        for (const auto& [root, ring] : contacts) scorer_->OnTriggerEnter2D(Ring(root, ring));
    }

    std::vector<std::string> BodiesHit() const {
        std::vector<std::string> paths;
        // A handle whose body was destroyed is listed as "(gone)" instead of being dereferenced.
        for (const auto& body : solver_->tempTarget) paths.push_back(body ? body->Path() : "(gone)");
        return paths;
    }

    BulletComputerScore* scorer_ = nullptr;
};

TEST_F(BulletComputerScoreTest, TheTotalIsTheSumOfTheHighestRingOfEachTarget) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> contacts;
        int total;
    };
    // In the first case A counts max(7, 9) = 9 and B counts 5, which makes 14; adding up all
    // contacts would give 21.
    const Case cases[] = {
        {"7 and 9 on one target, 5 on another", {{"A", "7"}, {"A", "9"}, {"B", "5"}}, 14},
        {"8, 10 and 8 on one target", {{"A", "8"}, {"A", "10"}, {"A", "8"}}, 10},
        {"one ring", {{"A", "6"}}, 6},
        {"two roots of one name count once", {{"Twin", "7"}, {"Twin", "9"}}, 9},
    };
    for (const Case& c : cases) {
        // A scorer delivers once, when it is destroyed, so each case needs one of its own. The
        // fixture's scorer stays alive and untouched here and adds nothing to the list.
        scorer_ = engine::GameObject::Create("square")->AddComponent<BulletComputerScore>();
        Frames(1);
        solver_->computerScoreList.clear();
        traces_.Clear();
        Touch(c.contacts);
        // Delivery happens inside this call, so the checks can follow without stepping a frame.
        engine::DestroyImmediate(&scorer_->gameObject());
        EXPECT_EQ(solver_->computerScoreList, std::vector<int>{c.total}) << c.what;
        EXPECT_EQ(traces_.Records("sound"), std::vector<std::string>{std::to_string(c.total) + "point"}) << c.what;
        EXPECT_EQ(traces_.Count("haptic"), 1u) << c.what;
        // Ring finds roots by name, so a root left standing would be reused by the next case
        // together with its old rings.
        for (const char* root : {"A", "B", "Twin"})
            if (engine::GameObject* object = engine::GameObject::Find(root)) engine::DestroyImmediate(object);
        // The handles left in the list point to the bodies just destroyed.
        solver_->tempTarget.clear();
    }
}

TEST_F(BulletComputerScoreTest, ABulletThatTouchedNoRingDeliversZeroSilently) {
    engine::DestroyImmediate(&scorer_->gameObject());
    // A miss is delivered as a score of 0, not left out, so the solver gets an entry for this
    // bullet too.
    EXPECT_EQ(solver_->computerScoreList, std::vector<int>{0});
    EXPECT_TRUE(traces_.Records("sound").empty());
    EXPECT_EQ(traces_.Count("haptic"), 0u);
}

TEST_F(BulletComputerScoreTest, EachTargetIsReportedToTheSolverOnceByItsBody) {
    // A is reported at its 7 and B at its 5. The later 9 and 6 can change the score but add no
    // second entry, so the list keeps the order of first contact.
    Touch({{"A", "7"}, {"B", "5"}, {"A", "9"}, {"B", "6"}});
    EXPECT_EQ(BodiesHit(), (std::vector<std::string>{"Untitled/A/Body", "Untitled/B/Body"}));
}

TEST_F(BulletComputerScoreTest, AColliderThatIsNoRingIsLoggedAndLeftOut) {
    Touch({{"A", "Bullseye"}, {"A", "8x"}, {"A", ""}, {"A", "9"}});
    engine::GameObject* stray = engine::GameObject::Create("7");  // a number, but no target above it
    scorer_->OnTriggerEnter2D(*stray->AddComponent<engine::CircleCollider2D>());
    EXPECT_TRUE(traces_.Contains("log", "\"Untitled/A/Body/Rings/Bullseye\" is no ring"));
    EXPECT_TRUE(traces_.Contains("log", "\"Untitled/7\" is no ring"));
    engine::DestroyImmediate(&scorer_->gameObject());
    // Only A's 9 counts. If the stray "7" passed for a target of its own, the total would be 9 + 7
    // = 16.
    EXPECT_EQ(solver_->computerScoreList, std::vector<int>{9});
}

TEST_F(BulletComputerScoreTest, ABulletStoppedShortScoresNoRingItComesToLieOver) {
    // This has to come before the contacts: from here on they neither score nor reach the solver's
    // hit list, yet destruction still delivers a 0.
    scorer_->StopShort();
    Touch({{"A", "10"}, {"B", "9"}});
    engine::DestroyImmediate(&scorer_->gameObject());
    EXPECT_EQ(solver_->computerScoreList, std::vector<int>{0});
    EXPECT_TRUE(solver_->tempTarget.empty());
    EXPECT_TRUE(traces_.Records("sound").empty());
}

TEST_F(BulletComputerScoreTest, WithoutASoundPlayerTheScoreStillArrives) {
    engine::DestroyImmediate(engine::GameObject::Find("Audio"));
    Touch({{"A", "10"}});
    engine::DestroyImmediate(&scorer_->gameObject());
    EXPECT_EQ(solver_->computerScoreList, std::vector<int>{10});
    EXPECT_TRUE(traces_.Records("sound").empty());
}

TEST_F(BulletComputerScoreTest, WithoutASolverTheScoreIsLoggedNotLost) {
    // temp is the scorer's way to the solver. Without it the total has nowhere to go, so the log
    // line must carry the 8.
    scorer_->temp.Reset();
    Touch({{"A", "8"}});
    engine::DestroyImmediate(&scorer_->gameObject());
    EXPECT_TRUE(solver_->computerScoreList.empty());
    EXPECT_TRUE(traces_.Contains("log", "takes the score 8"));
}

// The whole path: the shipped bullet's square comes down on the shipped rings.
TEST_F(BulletComputerScoreTest, TheSquareScoresTheRingsAroundTheLandingPoint) {
    // Along one axis the square touches a ring when its near edge is within the ring's radius. At
    // 0.11 the edge is at 0.09, inside 0.1, for 10; at 0.15 it is at 0.13, inside 0.2, for 9; at
    // 0.7 it is at 0.68, past the outermost 0.6, for 0.
    struct Case {
        engine::Vector2 landing;
        int score;
    };
    // Ring radii 0.1 to 0.6 in steps of 0.1; the square reaches 0.02 beyond its centre.
    const Case cases[] = {{{0, 0}, 10}, {{0.11f, 0}, 10}, {{0, -0.15f}, 9}, {{0.3f, 0.3f}, 6}, {{0.7f, 0}, 0}};
    engine::GameObject& target = AddTarget("Target", {0, 0, 50});
    Settle();
    for (const Case& c : cases) {
        solver_->computerScoreList.clear();
        ShootAt(target, c.landing);
        // Waiting for the camera as well as the bullet keeps anything of this shot from reaching
        // into the next case.
        FramesUntil([&] { return Bullet() == nullptr && BulletCamera() == nullptr; });
        EXPECT_EQ(solver_->computerScoreList, std::vector<int>{c.score}) << c.landing.x << ", " << c.landing.y;
    }
}

}  // namespace
