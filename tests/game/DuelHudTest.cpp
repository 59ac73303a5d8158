/*
 * Instantiates the shipped PvpHud template in a test world and checks what the duel view displays
 * and how the touch guard behaves beside it. The HUD tests call FightingUi directly and read its
 * text and toggle handles back through Said and Markers. The room, wind speed and pointer
 * direction reach the view through RoomManager's static members, which have to be set before Init.
 * The guard tests reuse the same HUD, because NoTouch looks up its notice under that view when it
 * is enabled, and then feed it one touch per frame.
 */
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/modes/pvp/FightingUi.h"
#include "game/modes/pvp/NoTouch.h"
#include "game/modes/pvp/RoomManager.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/widgets/Text.h"
#include "uifw/widgets/Toggle.h"

namespace {

using Pvp::BulletHitEventArgs;
using Pvp::FightingUi;

// The shipped duel HUD, in a world of its own.
class DuelHudTest : public GameWorldFixture {
protected:
    DuelHudTest() {
        std::string error;
        const engine::Template* hud = world_->content().FindTemplate("PvpHud", error);
        if (!hud) ADD_FAILURE() << error;
        view_ = engine::Instantiate(*hud);
        hud_ = view_->GetComponent<FightingUi>();
    }

    // An empty handle becomes "(none)", so a missing text fails the comparison with a readable
    // value instead of being dereferenced.
    static std::string Said(const engine::Handle<uifw::Text>& text) { return text ? text->text : "(none)"; }
    // Gives one entry per handle, in order. An empty handle counts as off, so a true entry proves
    // that the toggle exists and is on.
    static std::vector<bool> Markers(const std::vector<engine::Handle<uifw::Toggle>>& toggles) {
        std::vector<bool> on;
        for (const auto& toggle : toggles) on.push_back(toggle && toggle->isOn());
        return on;
    }

    engine::GameObject* view_ = nullptr;
    // Null if the template's root carries no FightingUi, which is why the HUD tests assert it
    // before use.
    FightingUi* hud_ = nullptr;
};

TEST_F(DuelHudTest, TheShippedHudHasFiveMarkersASideAndIsTheInstance) {
    ASSERT_NE(hud_, nullptr);
    EXPECT_EQ(FightingUi::Instance.Get(), hud_);
    EXPECT_EQ(Markers(hud_->playerShots), std::vector<bool>(5, false));
    EXPECT_EQ(Markers(hud_->rivalShots), std::vector<bool>(5, false));
    EXPECT_TRUE(hud_->playerCounter && hud_->rivalCounter && hud_->windIcon && hud_->distance && hud_->windText);
}

TEST_F(DuelHudTest, InitStartsADuelFromNothingWhateverTheLastOneLeft) {
    ASSERT_NE(hud_, nullptr);
    // Five hits of 9 turn every marker on and make both scores non-zero, so the zeros and cleared
    // markers checked later can only come from Init.
    const std::vector<BulletHitEventArgs> lastDuel(5, BulletHitEventArgs(true, 9));
    hud_->UpdatePlayerRecord(lastDuel);
    hud_->UpdateRivalRecord(lastDuel);
    Pvp::RoomSetting room;
    room.distance = 1200;
    // Init takes no arguments and reads these static values, so they must be in place before the
    // call. The distance 1200 appears with a thousands separator, and the wind 3.46 is rounded to
    // one decimal, "3.5".
    Pvp::RoomManager::CurrentRoomSetting = room;
    Pvp::RoomManager::currentWindSpeed = 3.46f;
    Pvp::RoomManager::currentPointerDirection = 90;

    hud_->Init();

    EXPECT_EQ(Said(hud_->playerScore), "0");
    EXPECT_EQ(Said(hud_->rivalScore), "0");
    EXPECT_EQ(Markers(hud_->playerShots), std::vector<bool>(5, false));
    EXPECT_EQ(Markers(hud_->rivalShots), std::vector<bool>(5, false));
    EXPECT_EQ(Said(hud_->distance), "1,200");
    EXPECT_EQ(Said(hud_->windText), "3.5");
    const engine::Vector3 arrow = hud_->windIcon->localEulerAngles();
    EXPECT_NEAR(arrow.x, 0, 1e-3);
    EXPECT_NEAR(arrow.y, 0, 1e-3);
    EXPECT_NEAR(arrow.z, 270, 1e-3);  // -90 degrees about the screen normal
}

// One side's record view, for both sides.
struct SideCase {
    const char* name;
    void (FightingUi::*update)(const std::vector<BulletHitEventArgs>&);
    engine::Handle<uifw::Text> FightingUi::*score;
    std::vector<engine::Handle<uifw::Toggle>> FightingUi::*markers;
    engine::Handle<uifw::Text> FightingUi::*otherScore;
};
// Googletest finds this by overload and prints the side's name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const SideCase& side, std::ostream* out) { *out << side.name; }

class DuelHudSideTest : public DuelHudTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(DuelHudSideTest, ShowsTheTotalAndAMarkerPerShotTakenHitOrMiss) {
    ASSERT_NE(hud_, nullptr);
    hud_->Init();
    const SideCase& side = GetParam();
    // A 10, a timed-out turn and a 7.
    (hud_->*side.update)({BulletHitEventArgs(true, 10), BulletHitEventArgs(false, 0), BulletHitEventArgs(true, 7)});
    // The total adds the scores, 10 + 0 + 7 = 17, while the markers count turns: the timed-out one
    // lights the second marker although it scored nothing.
    EXPECT_EQ(Said(hud_->*side.score), "17");
    // The parentheses around the vector are needed, since the macro would otherwise split its
    // arguments at the commas inside the braces.
    EXPECT_EQ(Markers(hud_->*side.markers), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(Said(hud_->*side.otherScore), "0");
}

INSTANTIATE_TEST_SUITE_P(BothSides, DuelHudSideTest,
                         ::testing::Values(SideCase{"Player", &FightingUi::UpdatePlayerRecord, &FightingUi::playerScore,
                                                    &FightingUi::playerShots, &FightingUi::rivalScore},
                                           SideCase{"Rival", &FightingUi::UpdateRivalRecord, &FightingUi::rivalScore,
                                                    &FightingUi::rivalShots, &FightingUi::playerScore}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rival's-turn guard beside the shipped HUD.
class NoTouchTest : public DuelHudTest {
protected:
    // The guard is switched off before NoTouch is added, so the component is first enabled when a
    // test activates the guard. Each test can therefore arrange the view and the notice
    // beforehand. The base constructor has already built the view that is searched here.
    NoTouchTest() {
        guard_ = engine::GameObject::Create("Guard");
        guard_->SetActive(false);
        noTouch_ = guard_->AddComponent<NoTouch>();
        notice_ = view_->transform().Find(NoTouch::kNoticeName);
    }
    // Sends one event for finger 0 and runs a frame so that the guard can react to it. The
    // position stays the same throughout, as only the phase matters to these tests.
    void Touch(engine::TouchPhase phase) {
        world_->inputFeed().TouchEvent(0, phase, {600, 300});
        Frames(1);
    }
    // Also false when the notice was not found, so a test that expects it hidden relies on another
    // check to show that it exists.
    bool NoticeShown() const { return notice_ && notice_->gameObject().activeSelf(); }

    engine::GameObject* guard_ = nullptr;
    NoTouch* noTouch_ = nullptr;
    engine::Transform* notice_ = nullptr;
};

TEST_F(NoTouchTest, FindsTheNoticeAndHidesItWhenEnabled) {
    ASSERT_NE(notice_, nullptr);
    notice_->gameObject().SetActive(true);
    guard_->SetActive(true);
    EXPECT_EQ(noTouch_->rival.Get(), &notice_->gameObject());
    EXPECT_FALSE(NoticeShown());
}

TEST_F(NoTouchTest, AFingerDownShowsTheNoticeAndLiftingItHidesIt) {
    guard_->SetActive(true);
    Touch(engine::TouchPhase::Began);
    EXPECT_TRUE(NoticeShown());
    // A finger that stays or moves shows it again each frame.
    for (const engine::TouchPhase phase : {engine::TouchPhase::Stationary, engine::TouchPhase::Moved}) {
        // Hidden by hand first, so that the check after the touch proves this phase shows the
        // notice by itself, not that Began left it on.
        notice_->gameObject().SetActive(false);
        Touch(phase);
        EXPECT_TRUE(NoticeShown());
    }
    Touch(engine::TouchPhase::Ended);
    EXPECT_FALSE(NoticeShown());
    // Shown by hand with no finger down: the notice has to stay, so it is the Ended or Canceled
    // event that hides it, not the mere absence of a touch.
    notice_->gameObject().SetActive(true);
    Frames(1);  // no touch: nothing changes
    EXPECT_TRUE(NoticeShown());
    Touch(engine::TouchPhase::Began);
    Touch(engine::TouchPhase::Canceled);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(NoTouchTest, DisablingTheGuardHidesTheNoticeUnderAFinger) {
    guard_->SetActive(true);
    Touch(engine::TouchPhase::Began);
    ASSERT_TRUE(NoticeShown());
    // Disables only the component while the finger is still down. The notice must go at once,
    // without a frame, and a finger that stays must not bring it back.
    noTouch_->SetEnabled(false);
    EXPECT_FALSE(NoticeShown());
    Touch(engine::TouchPhase::Stationary);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(NoTouchTest, WithoutTheDuelViewItSaysSoAndIgnoresTouches) {
    // The view has to be inactive before the guard is activated, because the lookup happens on
    // enabling. With no notice found, the handle stays empty and later touches must do nothing.
    view_->SetActive(false);
    guard_->SetActive(true);
    EXPECT_FALSE(noTouch_->rival);
    EXPECT_TRUE(traces_.Contains("log", "no \"Rival's Turn\" under \"View - PVP - Fighting\""));
    Touch(engine::TouchPhase::Began);
    EXPECT_FALSE(NoticeShown());
}

}  // namespace
