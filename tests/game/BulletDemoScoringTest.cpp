/*
 * Checks what the solver does with a score once a bullet has delivered it. AddScore stores the
 * score, has it announced as a hit or a miss two game seconds later, and leads to the marking of
 * the bodies in tempTarget on a following frame. Some tests take that whole path, others call
 * ClearTarget or IsSpawen directly. Because most fire no shot, they fill target, returnPoiont and
 * tempTarget themselves before the marking reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShotRangeFixture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/inspect/Inspector.h"
#include "engine/system/Log.h"
#include "game/shooting/PvpEventCtrl.h"
#include "game/shooting/TargetConfig.h"
#include "game/shooting/bullet/BulletMoveTarget.h"
#include "game/shooting/bullet/BulletTrace.h"

namespace {

// The solver's side of scoring: announcing delivered scores and marking the targets hit.
class BulletDemoScoringTest : public ShotRangeFixture {
protected:
    BulletDemoScoringTest() {
        Pvp::PvpEventCtrl::SubscribePlayerBulletHit(Pvp::PvpEventCtrl::HitHandler::Bind(this, &BulletDemoScoringTest::Heard));
    }
    ~BulletDemoScoringTest() override {
        // This must name the same object and method as the subscription. The event is static and
        // outlives the test, so a handler left behind would be called on a destroyed fixture.
        Pvp::PvpEventCtrl::UnsubscribePlayerBulletHit(Pvp::PvpEventCtrl::HitHandler::Bind(this, &BulletDemoScoringTest::Heard));
    }

    void Heard(std::string_view, const Pvp::BulletHitEventArgs& args) {
        heard_.push_back((args.IsHit ? "hit " : "miss ") + std::to_string(args.Score));
        // Filled in step with heard_, so the same index in both gives an announcement and its game
        // time.
        heardAt_.push_back(engine::Time::timeAsDouble());
    }

    // A target whose body is hit list material: a ring target of the given kind.
    engine::GameObject& Body(const std::string& name, engine::Vector3 at, TargetType type) {
        engine::GameObject& body = BodyOf(AddTarget(name, at));
        body.GetComponent<TargetConfig>()->type = type;
        return body;
    }

    std::vector<std::string> heard_;
    std::vector<double> heardAt_;
};

TEST_F(BulletDemoScoringTest, ADeliveredScoreIsKeptAndAnnouncedTwoSecondsLater) {
    Settle();
    // The delay is measured from the delivery: one counted from the start of the scene would come
    // seven frames early and miss the tolerance of one.
    Frames(7);
    const double delivered = engine::Time::timeAsDouble();
    solver_->AddScore(9);
    solver_->AddScore(0);
    EXPECT_EQ(solver_->computerScoreList, (std::vector<int>{9, 0}));
    FramesUntil([&] { return heard_.size() == 2; });
    EXPECT_EQ(heard_, (std::vector<std::string>{"hit 9", "miss 0"}));
    EXPECT_NEAR(heardAt_[0] - delivered, 2, 1.0 / 60);
    // Both scores were added in the same frame with the same delay, so they fall due in the same
    // frame and the times match exactly.
    EXPECT_EQ(heardAt_[0], heardAt_[1]);
}

TEST_F(BulletDemoScoringTest, TheAnnouncementWaitsInGameTime) {
    Settle();
    engine::Time::SetTimeScale(0.5f);
    Frames(1);
    solver_->AddScore(4);
    // At half speed two game seconds take four real ones, which is 240 frames. Nothing may be
    // heard after 238, and the three that follow, 241 in all, must bring the announcement.
    Frames(60 * 4 - 2);
    EXPECT_TRUE(heard_.empty());
    Frames(3);
    EXPECT_EQ(heard_, std::vector<std::string>{"hit 4"});
}

TEST_F(BulletDemoScoringTest, TwoDeliveriesInOneFrameAreMarkedInTwoFrames) {
    engine::GameObject& a = Body("A", {0, 0, 50}, TargetType::target);
    Settle();
    solver_->target = &a;
    solver_->returnPoiont = {0.1f, 0.2f, 50};
    solver_->tempTarget = {&a};
    solver_->AddScore(10);
    solver_->AddScore(7);
    Frames(1);
    // scoreListIndex counts the scores already dealt with and moves on by one a frame: 1, then 2,
    // where it stays because it has caught up with the list.
    EXPECT_EQ(solver_->scoreListIndex, 1);
    Frames(1);
    EXPECT_EQ(solver_->scoreListIndex, 2);
    EXPECT_EQ(solver_->bulletTraceList.size(), 1u);  // the hit list was used up by the first
    Frames(5);
    EXPECT_EQ(solver_->scoreListIndex, 2);
}

TEST_F(BulletDemoScoringTest, ClearTargetAsksEachOnceAndKeepsOnlyTheScoringOnesInOrder) {
    using T = TargetType;
    // The two breakable bodies at the front are neighbours, so a loop that erased one and then
    // stepped on would pass over the second. The scoring ones at 2, 4 and 5 show that the order is
    // kept.
    const std::vector<T> kinds = {T::other, T::other, T::target, T::other, T::target, T::target};
    std::vector<engine::GameObject*> bodies;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        bodies.push_back(&Body("T" + std::to_string(i), {float(i) * 3, 0, 50}, kinds[i]));
    engine::GameObject* gone = &Body("Gone", {0, 5, 50}, T::target);
    for (engine::GameObject* body : bodies) solver_->tempTarget.emplace_back(body);
    solver_->tempTarget.emplace_back(gone);
    // Destroys the root above the body after its handle went into the list, so ClearTarget meets a
    // dead entry and has to drop it.
    engine::DestroyImmediate(&gone->transform().parent()->gameObject());
    Settle();

    solver_->ClearTarget();
    std::vector<engine::GameObject*> kept;
    for (const auto& handle : solver_->tempTarget) kept.push_back(handle.Get());
    EXPECT_EQ(kept, (std::vector<engine::GameObject*>{bodies[2], bodies[4], bodies[5]}));
    // The breakable ones broke: their rings went.
    EXPECT_FALSE(bodies[0]->transform().Find("Rings")->gameObject().activeSelf());
    EXPECT_TRUE(bodies[2]->transform().Find("Rings")->gameObject().activeSelf());
}

TEST_F(BulletDemoScoringTest, MarksGoOnTheShotsTargetAtTheLandingPointAndTheirOwnTargetsDepth) {
    engine::GameObject& near = Body("Near", {0, 0, 40}, TargetType::target);
    engine::GameObject& far = Body("Far", {0.5f, 0, 90}, TargetType::target);
    Settle();
    solver_->target = &near;
    solver_->returnPoiont = {0.25f, -0.1f, 40};
    solver_->tempTarget = {&near, &far};
    solver_->IsSpawen();
    EXPECT_TRUE(solver_->bulletTraceList.empty());  // the marks come next frame
    Frames(1);
    ASSERT_EQ(solver_->bulletTraceList.size(), 2u);
    // Both marks take x and y from returnPoiont, but z from the body each belongs to. The second
    // must lie at 90 although returnPoiont has 40.
    const float depths[] = {40, 90};
    for (std::size_t i = 0; i < 2; ++i) {
        const engine::GameObject& mark = *solver_->bulletTraceList[i];
        EXPECT_NE(mark.GetComponent<BulletTrace>(), nullptr);
        // Far's mark hangs under Near as well, because Near is the target the shot was aimed at.
        EXPECT_EQ(mark.transform().parent(), &near.transform());
        const engine::Vector3 at = mark.transform().position();
        EXPECT_FLOAT_EQ(at.x, 0.25f);
        EXPECT_FLOAT_EQ(at.y, -0.1f);
        EXPECT_FLOAT_EQ(at.z, depths[i]);
        EXPECT_EQ(mark.transform().rotation(), engine::Quaternion::Identity());
    }
    EXPECT_TRUE(solver_->tempTarget.empty());

    // They move with the shot's target.
    near.transform().Translate({1, 0, 0});
    // Moving the parent by 1 carries the mark from 0.25 to 1.25.
    EXPECT_FLOAT_EQ(solver_->bulletTraceList[0]->transform().position().x, 1.25f);
}

TEST_F(BulletDemoScoringTest, TheSolverTakesItsMarksWithItWhenItGoes) {
    engine::GameObject& body = Body("Target", {0, 0, 40}, TargetType::target);
    Settle();
    solver_->target = &body;
    solver_->tempTarget = {&body};
    solver_->IsSpawen();
    Frames(1);
    // The list belongs to the solver and goes with it, so the handle is taken out first. It turns
    // false once the mark itself is destroyed.
    const engine::Handle<engine::GameObject> mark = solver_->bulletTraceList.at(0);
    engine::Destroy(arms_);
    Frames(1);
    EXPECT_FALSE(mark);
}

TEST_F(BulletDemoScoringTest, WithoutAMarkTemplateHitsAreStillCleared) {
    engine::GameObject& body = Body("Target", {0, 0, 40}, TargetType::target);
    Settle();
    solver_->bulletTrace = engine::TemplateRef();
    solver_->target = &body;
    solver_->tempTarget = {&body};
    solver_->IsSpawen();
    Frames(1);
    EXPECT_TRUE(solver_->bulletTraceList.empty());
    // The hit list has to be emptied even when no mark can be made, or these bodies would be
    // marked again with the next delivery.
    EXPECT_TRUE(solver_->tempTarget.empty());
    EXPECT_TRUE(traces_.Contains("log", "leaves no mark"));
}

TEST_F(BulletDemoScoringTest, TheLaunchSendsTheBulletToTheLandingPoint) {
    engine::GameObject& target = AddTarget("Target", {2, 1, 70});
    Settle();
    ShootAt(target, {0, 0});
    const auto* flight = Bullet()->GetComponent<BulletMoveTarget>();
    // The bullet's goal is the solved landing point, which includes drop and drift, not the
    // position of the target object.
    EXPECT_EQ(flight->target, solver_->returnPoiont);
}

TEST_F(BulletDemoScoringTest, ScoresAndMarksAreInspectable) {
    engine::GameObject& body = Body("Target", {0, 0, 40}, TargetType::target);
    Settle();
    solver_->target = &body;
    solver_->tempTarget = {&body};
    solver_->AddScore(8);
    solver_->AddScore(3);
    // Deliveries are dealt with one a frame, so two scores need two frames. The first uses up the
    // hit list, which is why two scores leave a single mark.
    Frames(2);
    EXPECT_EQ(engine::Inspector::Get("BulletDemo.computerScoreList.count").value, engine::InspectValue(2));
    EXPECT_EQ(engine::Inspector::Get("BulletDemo.computerScoreList[1]").value, engine::InspectValue(3));
    // An index past the end reads as an entry without a value.
    EXPECT_FALSE(engine::Inspector::Get("BulletDemo.computerScoreList[2]").value);
    EXPECT_EQ(engine::Inspector::Get("BulletDemo.bulletTraceList.count").value, engine::InspectValue(1));
}

}  // namespace
