/*
 * Checks how TextFit picks the pixel size for a Text in a box: it starts from the scaled font size
 * and goes down until the lines fit or the minimum is reached. FixedWidthMeasure stands in for a
 * real font, so the expected sizes can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixedWidthMeasure.h"
#include "uifw/layout/TextFit.h"
#include "uifw/widgets/Text.h"

namespace {

struct FitCase {
    const char* what;
    std::string text;
    int fontSize;
    // Where this is above fontSize, as with 30 over 12, the text stays at fontSize and isn't
    // enlarged.
    int minFontSize;
    bool wrap;
    engine::Vector2 box;
    float uiScale;
    int pixelSize;  // set at
    // Empty text gives no lines, and a line break at the very end adds none.
    std::vector<std::string> lines;
    // False when even the smallest size is too big: 11 characters at 10 pixels are 55 wide in a
    // box of 20. The lines are still set at that size.
    bool fits;
};
// GoogleTest finds this by argument lookup and names a failing case by its description.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.what; }

class TextFitTest : public ::testing::TestWithParam<FitCase> {};

// With the test font a character is half the size wide, a line 1.25 the size high.
TEST_P(TextFitTest, SetsTheLargestSizeThatFitsDownToTheMinimum) {
    const FitCase& c = GetParam();
    uifw::Text text;
    text.text = c.text;
    text.fontSize = c.fontSize;
    text.minFontSize = c.minFontSize;
    text.wrap = c.wrap;
    FixedWidthMeasure measure;
    const uifw::FittedText set = uifw::TextFit::Fit(text, c.box, c.uiScale, measure);
    EXPECT_EQ(set.pixelSize, c.pixelSize);
    EXPECT_EQ(set.lines, c.lines);
    EXPECT_EQ(set.fits, c.fits);
    EXPECT_FLOAT_EQ(set.size.y, static_cast<float>(c.lines.size()) * static_cast<float>(c.pixelSize) * 1.25f);
}

// Filling the box exactly counts as fitting: "Go" at 16 pixels is 16 * 1.25 = 20 high in a box of
// 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFitTest,
    ::testing::Values(
        FitCase{"fits as authored", "Play", 20, 10, false, {100, 30}, 1, 20, {"Play"}, true},
        FitCase{"grows with the UI scale", "Play", 20, 10, false, {100, 40}, 1.5f, 30, {"Play"}, true},
        // Seven characters in 50 pixels: at most 14 pixels, 7 wide each.
        FitCase{"too wide: the largest size that fits", "Handful", 20, 10, false, {50, 30}, 1, 14, {"Handful"}, true},
        FitCase{"too tall: shrinks as well", "Go", 24, 10, false, {100, 20}, 1, 16, {"Go"}, true},
        FitCase{"wraps at the width at its size",
                "one two three",
                20,
                10,
                true,
                {80, 60},
                1,
                20,
                {"one two", "three"},
                true},
        // At 17 "three four" is 85 wide, three lines too tall; at 16 it is 80, two lines in 40 of 50.
        FitCase{"wraps and shrinks until the lines fit",
                "one two three four",
                20,
                10,
                true,
                {80, 50},
                1,
                16,
                {"one two", "three four"},
                true},
        FitCase{"never below its minimum", "overflowing", 20, 10, false, {20, 30}, 1, 10, {"overflowing"}, false},
        FitCase{"a minimum above the size keeps the size",
                "overflowing",
                12,
                30,
                false,
                {20, 30},
                1,
                12,
                {"overflowing"},
                false},
        FitCase{"line breaks are kept", "a\nbb", 20, 10, false, {100, 60}, 1, 20, {"a", "bb"}, true},
        FitCase{"an empty last line shows nothing", "a\n", 20, 10, false, {100, 30}, 1, 20, {"a"}, true},
        FitCase{"empty text sets nothing", "", 20, 10, false, {100, 30}, 1, 20, {}, true}));

// The product is rounded to the nearest whole pixel, 24 * 0.87 = 20.88 giving 21, then held
// between kMinPixelSize and kMaxPixelSize.
TEST(TextFitPixelSize, IsTheScaledSizeWithinWhatIsSet) {
    EXPECT_EQ(uifw::TextFit::PixelSize(24, 1.5f), 36);
    EXPECT_EQ(uifw::TextFit::PixelSize(24, 0.87f), 21);
    EXPECT_EQ(uifw::TextFit::PixelSize(1, 1), uifw::TextFit::kMinPixelSize);
    EXPECT_EQ(uifw::TextFit::PixelSize(1000, 1), uifw::TextFit::kMaxPixelSize);
}

}  // namespace
