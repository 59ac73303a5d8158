#include <memory>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/modes/pvp/FpsController.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/CameraControl.h"
#include "game/ui/PopupHub.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupStack.h"
#include "uifw/widgets/Text.h"

namespace {

using Pvp::FpsController;
using Pvp::ModeCtrl;

// A duel controller (not woken: no scene, no bus) over the shipped first-person rig, with a hub
// over the shipped banners.
class ModeCtrlTurnTest : public GameWorldFixture {
protected:
    ModeCtrlTurnTest() {
        std::string error;
        const engine::Template* rig = world_->content().FindTemplate("PvpRig", error);
        if (!rig) ADD_FAILURE() << error;
        rig_ = engine::Instantiate(*rig)->GetComponent<FpsController>();
        duel_->characterController = rig_;
        engine::GameObject::Create("Hub")->AddComponent<PopupHub>();
    }

    // Whether the rig's controller, touch aiming and rifle each do their per-frame work.
    std::string Controls() const {
        std::string on;
        on += rig_->enabled() ? "controller " : "";
        on += rig_->_cameraControl && rig_->_cameraControl->enabled() ? "aiming " : "";
        on += rig_->_boltActionSniperRifle && rig_->_boltActionSniperRifle->enabled() ? "rifle" : "";
        return on;
    }

    // A turn half gone with the controls off, as the end of a shot leaves it.
    void MidTurn(bool player) {
        duel_->isPlayersTurn = player;
        duel_->_isTimmerEnabled = false;
        duel_->_timeLeft = 7;
        rig_->DisableController();
    }

    // Steps until the banner has hidden and gone; fails the test if it never does.
    void UntilGone(const engine::Handle<uifw::Popup>& banner) {
        for (int frame = 0; frame < 600 && banner; ++frame) Frames(1);
        EXPECT_FALSE(banner) << "the banner never went";
    }

    std::unique_ptr<ModeCtrl> duel_ = std::make_unique<ModeCtrl>();
    FpsController* rig_ = nullptr;
};

struct BeginTurnCase {
    bool player;
    const char* controls;
};

class ModeCtrlBeginTurnTest : public ModeCtrlTurnTest, public ::testing::WithParamInterface<BeginTurnCase> {};

TEST_P(ModeCtrlBeginTurnTest, HandsTheTurnOverWithAFullTimer) {
    ASSERT_NE(rig_, nullptr);
    MidTurn(!GetParam().player);
    duel_->BeginTurn(GetParam().player);
    EXPECT_EQ(duel_->isPlayersTurn, GetParam().player);
    EXPECT_TRUE(duel_->_isTimmerEnabled);
    EXPECT_EQ(duel_->_timeLeft, duel_->_timerSetting);
    EXPECT_EQ(Controls(), GetParam().controls);
}

INSTANTIATE_TEST_SUITE_P(Sides, ModeCtrlBeginTurnTest,
                         ::testing::Values(BeginTurnCase{true, "controller aiming rifle"},
                                           BeginTurnCase{false, ""}),  // the rival's turn leaves them off
                         [](const auto& info) { return std::string(info.param.player ? "Player" : "Rival"); });

TEST_F(ModeCtrlTurnTest, ThePlayersBannerHoldsTheTurnUntilItHides) {
    ASSERT_NE(rig_, nullptr);
    MidTurn(false);
    rig_->EnableController();
    duel_->_isTimmerEnabled = true;
    duel_->AnnounceTurn(true);
    const engine::Handle<uifw::Popup> banner = uifw::PopupStack::Top();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->popupName(), PopupHub::kYourTurn);
    engine::Transform* round = banner->transform().Find("Round");
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->gameObject().GetComponent<uifw::Text>()->text, "1/1");
    EXPECT_EQ(Controls(), "");
    EXPECT_FALSE(duel_->_isTimmerEnabled);
    UntilGone(banner);
    EXPECT_TRUE(duel_->isPlayersTurn);
    EXPECT_EQ(Controls(), "controller aiming rifle");
    EXPECT_TRUE(duel_->_isTimmerEnabled);
}

TEST_F(ModeCtrlTurnTest, ABannerOutlivingItsDuelBeginsNothing) {
    ASSERT_NE(rig_, nullptr);
    duel_->AnnounceTurn(false);
    const engine::Handle<uifw::Popup> banner = uifw::PopupStack::Top();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->popupName(), PopupHub::kRivalTurn);
    duel_.reset();
    UntilGone(banner);  // its actions find the duel gone (the sanitizers watch the rest)
}

}  // namespace
