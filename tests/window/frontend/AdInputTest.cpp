#include <gtest/gtest.h>

#include <SDL_events.h>

#include <memory>

#include "PressCounter.h"
#include "ReferenceScreen.h"
#include "SdlEvents.h"
#include "app/headless/PadRouter.h"
#include "app/render/AdLayout.h"
#include "app/window/InputRouter.h"
#include "app/window/UiPointer.h"
#include "engine/content/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdScreen.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/core/ServicePump.h"
#include "support/engine/WorldFixture.h"
#include "uifw/RectTransform.h"
#include "uifw/widgets/Button.h"

namespace {

using engine::Vector2;
using sdk::ads::AdScreen;

constexpr int kSeconds = 60;  // frames

// The ad network as the game meets it (the shipped settings: ads fill), with a viewer who waits
// for the close button, under a screen with one button across the bottom left (0..400 x 0..40), where a
// bottom banner lies over it.
class AdInputTest : public WorldFixture {
protected:
    AdInputTest() {
        sdk::ServicePump::EnsureRunning();
        sdk::ads::AdNetwork::SetViewer(sdk::ads::Viewer::Player);
        engine::TypeRegistry::Register<PressCounter>();
        counter = engine::GameObject::Create("Counter")->AddComponent<PressCounter>();
        engine::GameObject* object = engine::GameObject::Create("Button");
        auto* rect = object->AddComponent<uifw::RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
        rect->sizeDelta = {400, 40};
        object->AddComponent<uifw::Button>()->onClick.push_back({&counter->gameObject(), "PressCounter", "Count"});
    }

    // A rewarded video loaded and shown, up once the network has opened it.
    void ShowRewardedVideo() {
        video = sdk::ads::RewardedAd::Create("rewarded-unit");
        video->LoadAd({});
        for (int frame = 0; frame < 5 * kSeconds && !video->IsLoaded(); ++frame) Frames(1);
        ASSERT_TRUE(video->IsLoaded()) << "the video did not load";
        video->Show();
        for (int frame = 0; frame < kSeconds && !AdScreen::FullScreen(); ++frame) Frames(1);
        ASSERT_TRUE(AdScreen::FullScreen()) << "the video did not come up";
    }

    // A click of the left mouse button at x, y (window points, y from the top), as a frame sees it.
    void Click(int x, int yFromTop) {
        Send(SdlEvents::Mouse(SDL_MOUSEBUTTONDOWN, x, yFromTop));
        Send(SdlEvents::Mouse(SDL_MOUSEBUTTONUP, x, yFromTop));
    }
    void Send(SDL_Event event) { router.Handle(event, {1, 1}, kScreen); }
    const engine::InputState& Sample() {
        input.Sample(world_->inputFeed());
        return input;
    }
    // The close button's middle in window points.
    static std::pair<int, int> CloseButton() {
        const engine::Rect close = AdLayout::CloseButton(kScreen);
        return {static_cast<int>(close.x + close.width / 2), static_cast<int>(kScreen.y - close.y - close.height / 2)};
    }

    PressCounter* counter;
    std::shared_ptr<sdk::ads::RewardedAd> video;
    UiPointer ui;
    InputRouter router{world_->inputFeed(), ui, world_->Get<PadRouter>()};
    engine::InputState input;
};

TEST_F(AdInputTest, AClickOnTheCloseButtonClosesTheAd) {
    ShowRewardedVideo();
    const auto [x, y] = CloseButton();
    Send(SdlEvents::Mouse(SDL_MOUSEBUTTONDOWN, x, y));
    Send(SdlEvents::Mouse(SDL_MOUSEBUTTONUP, 640, 360));
    EXPECT_TRUE(AdScreen::FullScreen()) << "let go away from the close button, the ad stays";

    Click(x, y);
    EXPECT_FALSE(AdScreen::FullScreen());
}

TEST_F(AdInputTest, WhileTheAdIsUpNothingReachesTheGameOrItsWidgets) {
    // What the game holds when the ad comes up is let go.
    Send(SdlEvents::Mouse(SDL_MOUSEBUTTONDOWN, 640, 300));
    Send(SdlEvents::Key(SDL_KEYDOWN, SDLK_r));
    ASSERT_TRUE(Sample().pointerHeld);
    ShowRewardedVideo();
    router.HoldWhileAdShows();
    const engine::InputState& letGo = Sample();
    EXPECT_TRUE(letGo.pointerReleased);
    EXPECT_FALSE(letGo.keysHeld.contains("R"));

    Send(SdlEvents::Mouse(SDL_MOUSEBUTTONUP, 640, 300));
    Click(200, 700);
    Send(SdlEvents::Mouse(SDL_MOUSEMOTION, 900, 100));
    Send(SdlEvents::Key(SDL_KEYDOWN, SDLK_ESCAPE));
    const engine::InputState& held = Sample();
    EXPECT_FALSE(held.pointerPressed);
    EXPECT_FALSE(held.pointerReleased);
    EXPECT_TRUE(held.touches.empty());
    EXPECT_FALSE(held.keysPressed.contains("Escape")) << "Escape does nothing while the ad is up";
    EXPECT_EQ(counter->presses, 0);
    EXPECT_TRUE(AdScreen::FullScreen());

    // Closed, the game hears the player again.
    const auto [x, y] = CloseButton();
    Click(x, y);
    router.HoldWhileAdShows();
    Click(200, 700);
    EXPECT_EQ(counter->presses, 1);
}

TEST_F(AdInputTest, AClickOnABannerIsTheBannersAndTheWidgetBelowIsNotPressed) {
    const auto banner = sdk::ads::BannerView::Create("banner-unit", sdk::ads::AdSize::SmartBanner,
                                                     sdk::ads::AdPosition::Bottom);
    banner->Show();
    Frames(1);
    ASSERT_EQ(AdScreen::Banners().size(), 1u);
    Click(200, 700);
    EXPECT_EQ(counter->presses, 0);
    Click(640, 600);  // above the banner: the game's
    EXPECT_TRUE(Sample().pointerReleased);

    banner->Hide();
    Click(200, 700);
    EXPECT_EQ(counter->presses, 1) << "with the banner hidden the button is pressed";
}

}  // namespace
