/*
 * Checks where ads are drawn and what the overlay tells the viewer: banner rectangles on several
 * screens, the close button against the picture, the countdown text and the share already played.
 * The layout and text checks pass everything in and look at one result. The last test instead
 * feeds a single overlay a series of updates, so its steps depend on those before them and must
 * keep their order.
 */
#include "app/render/AdLayout.h"

#include <gtest/gtest.h>

#include <ostream>

#include "app/render/AdOverlay.h"

namespace {

using sdk::ads::AdPosition;
using sdk::ads::AdSize;
using sdk::ads::FullScreenKind;
using sdk::ads::FullScreenOnScreen;

struct BannerCase {
    const char* name;
    AdSize size;
    AdPosition position;
    engine::Vector2 screen;
    engine::Rect expected;
};

// GoogleTest calls this to print a case, so a failure shows its name instead of its bytes.
void PrintTo(const BannerCase& c, std::ostream* out) { *out << c.name; }

class BannerPlace : public ::testing::TestWithParam<BannerCase> {};

TEST_P(BannerPlace, SitsWhereItsPositionSaysAtItsSize) {
    const BannerCase& c = GetParam();
    // A smart banner spans the screen and is 50 high at 1280 x 720, 100 at twice that. The medium
    // one is 300 x 250 at 1280 x 720; at 900 x 900 the expected size fits a scale of the square
    // root of 900/1280 * 900/720, which is 0.9375 and gives 281.25 x 234.4 before rounding.
    const engine::Rect rect = AdLayout::Banner({c.size, c.position, true}, c.screen);
    // Whole pixels are expected, so the comparison is exact: on the square screen (900 - 281) / 2
    // = 309.5 becomes 310.
    EXPECT_EQ(rect.x, c.expected.x);
    EXPECT_EQ(rect.y, c.expected.y);
    // On the screen 200 wide the width stops at 200 while the height keeps its scale, at 202.
    EXPECT_EQ(rect.width, c.expected.width);
    EXPECT_EQ(rect.height, c.expected.height);
}

// The origin is the bottom left: the top of a 720 pixel screen is y = 720.
INSTANTIATE_TEST_SUITE_P(
    Banners, BannerPlace,
    ::testing::Values(BannerCase{"smart at the top", AdSize::SmartBanner, AdPosition::Top, {1280, 720}, {0, 670, 1280, 50}},
                      BannerCase{"smart at the bottom", AdSize::SmartBanner, AdPosition::Bottom, {1280, 720}, {0, 0, 1280, 50}},
                      BannerCase{"smart at a top corner spans the width", AdSize::SmartBanner, AdPosition::TopRight,
                                 {1280, 720}, {0, 670, 1280, 50}},
                      BannerCase{"smart in the middle", AdSize::SmartBanner, AdPosition::Center, {1280, 720}, {0, 335, 1280, 50}},
                      BannerCase{"smart on a larger screen", AdSize::SmartBanner, AdPosition::Top, {2560, 1440},
                                 {0, 1340, 2560, 100}},
                      BannerCase{"medium at the top", AdSize::MediumRectangle, AdPosition::Top, {1280, 720},
                                 {490, 470, 300, 250}},
                      BannerCase{"medium at the top left", AdSize::MediumRectangle, AdPosition::TopLeft, {1280, 720},
                                 {0, 470, 300, 250}},
                      BannerCase{"medium at the bottom right", AdSize::MediumRectangle, AdPosition::BottomRight,
                                 {1280, 720}, {980, 0, 300, 250}},
                      BannerCase{"medium in the middle", AdSize::MediumRectangle, AdPosition::Center, {1280, 720},
                                 {490, 235, 300, 250}},
                      BannerCase{"medium on a square screen", AdSize::MediumRectangle, AdPosition::Bottom, {900, 900},
                                 {310, 0, 281, 234}},
                      BannerCase{"medium no wider than a narrow tall screen", AdSize::MediumRectangle, AdPosition::Center,
                                 {200, 3000}, {0, 1399, 200, 202}}));

TEST(AdLayout, TheCloseButtonIsAtTheTopRightAndThePictureClearOfIt) {
    // One wide and one square screen, as the bounds are fractions of each side: at 1280 x 720 the
    // button must start beyond x 1024 and y 576.
    for (const engine::Vector2 screen : {engine::Vector2{1280, 720}, engine::Vector2{900, 900}}) {
        const engine::Rect close = AdLayout::CloseButton(screen);
        const engine::Rect picture = AdLayout::Picture(screen);
        EXPECT_GT(close.x, screen.x * 0.8f);
        EXPECT_LE(close.x + close.width, screen.x);
        EXPECT_GT(close.y, screen.y * 0.8f);
        EXPECT_LE(close.y + close.height, screen.y);
        EXPECT_GT(close.width, 40) << "a thumb must hit it";
        EXPECT_LE(picture.y + picture.height, close.y) << "the picture overlaps the close button";
        EXPECT_GT(picture.height, screen.y * 0.5f);
    }
}

struct CountdownCase {
    FullScreenKind kind;
    double secondsLeft;
    bool rewardEarned;
    const char* expected;
};

TEST(AdOverlay, TheCountdownSaysTheWholeSecondsLeftAndTheRewardOnceEarned) {
    // Seconds are rounded up, 4.2 to 5 and 0.01 to 1, so the text does not say 0 while time is
    // left. At zero or below an interstitial says nothing.
    const CountdownCase cases[] = {
        {FullScreenKind::Rewarded, 5, false, "Reward in 5 s"},
        {FullScreenKind::Rewarded, 4.2, false, "Reward in 5 s"},
        {FullScreenKind::Rewarded, 0.01, false, "Reward in 1 s"},
        {FullScreenKind::Rewarded, 0, true, "Reward earned"},
        {FullScreenKind::Interstitial, 3, false, "Ends in 3 s"},
        {FullScreenKind::Interstitial, 0, false, ""},
        {FullScreenKind::Interstitial, -0.5, false, ""},
    };
    for (const CountdownCase& c : cases)
        EXPECT_EQ(AdOverlay::CountdownText({c.kind, c.secondsLeft, c.rewardEarned}), c.expected)
            << AdOverlay::KindText(c.kind) << " with " << c.secondsLeft << " s left";
}

TEST(AdOverlay, HowMuchHasPlayedIsOfTheSecondsTheAdCameUpWith) {
    AdOverlay overlay;
    overlay.Update(std::nullopt, 0);
    EXPECT_FALSE(overlay.Showing());
    overlay.Update(FullScreenOnScreen{FullScreenKind::Rewarded, 10, false}, 1);
    EXPECT_TRUE(overlay.Showing());
    EXPECT_FLOAT_EQ(overlay.Played(), 0);
    overlay.Update(FullScreenOnScreen{FullScreenKind::Rewarded, 4, false}, 7);
    // The first update with this ad set the whole at 10 seconds; 4 left means (10 - 4) / 10 = 0.6.
    EXPECT_FLOAT_EQ(overlay.Played(), 0.6f);
    overlay.Update(FullScreenOnScreen{FullScreenKind::Rewarded, 0, true}, 11);
    EXPECT_FLOAT_EQ(overlay.Played(), 1);

    // The next ad starts over, though it follows at once.
    overlay.Update(FullScreenOnScreen{FullScreenKind::Interstitial, 5, false}, 11.5f);
    // Measured against the 10 seconds of the ad before, 5 left would read as 0.5.
    EXPECT_FLOAT_EQ(overlay.Played(), 0);
    overlay.Update(std::nullopt, 12);
    overlay.Update(FullScreenOnScreen{FullScreenKind::Interstitial, 8, false}, 13);
    // The same kind again, but the empty update ended the ad before; measured against its 5
    // seconds, 8 left would come out below 0.
    EXPECT_FLOAT_EQ(overlay.Played(), 0);
}

}  // namespace
