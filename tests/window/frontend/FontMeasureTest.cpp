/*
 * Checks that a text's size comes out the same whichever way it is asked for: from TtfFontSet's
 * line widths and block heights, from the picture it sets, and from TextFit, which uses the font
 * set as its measure. Each test starts with a font set freshly opened on the font that FindFont
 * names. The Chinese cases also need a fallback font on the machine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/text/TtfFontSet.h"
#include "uifw/layout/TextFit.h"
#include "uifw/widgets/Text.h"

namespace {

// The layout fits text with the font's measure and the window draws the block the font sets:
// the two agree to the pixel, so what the layout check passes is what is drawn.
class FontMeasureTest : public ::testing::Test {
protected:
    // The checks stand in SetUp because a fatal failure here keeps the test body from running with
    // a font set that never opened.
    void SetUp() override {
        const std::string font = TtfFontSet::FindFont();
        ASSERT_FALSE(font.empty()) << "no font (install fonts-dejavu-core or set SNIPER_FONT)";
        std::string error;
        ASSERT_TRUE(fonts.Open(font, error)) << error;
    }

    TtfFontSet fonts;
};

TEST_F(FontMeasureTest, ASetBlockIsAsLargeAsTheMeasureSays) {
    // Each inner list is one block, line by line. Empty lines at the start and in the middle, and
    // spaces at both ends, are there because they are easily lost in measuring or drawing.
    const std::vector<std::vector<std::string>> blocks{{"Victory"},
                                                       {"Handful of Diamonds"},
                                                       {"Rival\u2019s turn: wait for your shot"},
                                                       {"Stage 50 is still locked: win", "this stage first."},
                                                       {"a", "", "b"},
                                                       {"", "after an empty line"},
                                                       {"  spaced  "},
                                                       // Chinese from the fallback, alone and in a Latin line
                                                       {"战役"},
                                                       {"等级 5"},
                                                       {"每天免费转一次，", "看视频再转两次"},
                                                       {"战役", "", "次"}};
    for (const int size : {10, 13, 24, 31, 36, 54})
        for (const auto& lines : blocks) {
            std::string text = lines.front();
            float widest = 0;
            // Builds the text that Set takes, lines joined by newlines, along with the width
            // expected of it, that of its widest line. {"a", "", "b"} becomes "a\n\nb" and counts
            // as three lines for the height.
            for (std::size_t line = 0; line < lines.size(); ++line) {
                if (line > 0) text += "\n" + lines[line];
                widest = std::max(widest, fonts.LineWidth(lines[line], size));
            }
            const auto picture = fonts.Set(text, size, TtfFontSet::Lines::Centre);
            ASSERT_TRUE(picture) << text;
            // Compared exactly: a picture's sides are whole pixels, so the measure has to come out
            // whole as well.
            EXPECT_EQ(static_cast<float>(picture->width), widest) << text << " at " << size;
            EXPECT_EQ(static_cast<float>(picture->height), fonts.BlockHeight(static_cast<int>(lines.size()), size))
                << text << " at " << size;
        }
}

// The main font has no Chinese: the fallback's glyphs are measured, not the main font's boxes,
// and a mixed line is as wide as its runs.
TEST_F(FontMeasureTest, ChineseIsMeasuredInTheFallbackFont) {
    ASSERT_FALSE(TtfFontSet::FindFallbackFont().empty()) << "no CJK font (install fonts-wqy-microhei)";
    TtfFontSet boxesOnly;
    // A path that does not exist leaves this second font set without a fallback, while opening it
    // still succeeds. The set from SetUp was opened earlier and keeps its own.
    setenv("SNIPER_FALLBACK_FONT", "/nonexistent/no-font.ttf", 1);
    std::string error;
    const bool open = boxesOnly.Open(TtfFontSet::FindFont(), error);
    // Unset before the ASSERT, which would otherwise leave the test with the variable still in
    // place for later ones.
    unsetenv("SNIPER_FALLBACK_FONT");
    ASSERT_TRUE(open) << error;
    for (const int size : {13, 24, 36}) {
        EXPECT_NE(fonts.LineWidth("战役", size), boxesOnly.LineWidth("战役", size)) << size;
        // The line splits where the font changes: the two Chinese characters form one run, the
        // space and the digit the other.
        EXPECT_EQ(fonts.LineWidth("等级 5", size), fonts.LineWidth("等级", size) + fonts.LineWidth(" 5", size)) << size;
        EXPECT_EQ(fonts.LineWidth(" 5", size), boxesOnly.LineWidth(" 5", size)) << "Latin stays in the main font";
    }
}

TEST_F(FontMeasureTest, AFittedTextSetsAtTheSizeTheLayoutGaveIt) {
    uifw::Text text;
    text.text = "Open the arsenal and pick a rifle";
    text.fontSize = 24;
    text.wrap = true;
    // A box 220 wide and 64 high at scale 1: the text must break to fit across and then shrink to
    // fit in height.
    const uifw::FittedText fitted = uifw::TextFit::Fit(text, {220, 64}, 1, fonts);
    ASSERT_GT(fitted.lines.size(), 1u) << "it wraps";
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.pixelSize, 24) << "two lines of 24 are too tall for 64";
    // The breaks TextFit chose are handed over as newlines, so the picture has the same lines as
    // the fitted text.
    std::string block = fitted.lines.front();
    for (std::size_t line = 1; line < fitted.lines.size(); ++line) block += "\n" + fitted.lines[line];
    const auto picture = fonts.Set(block, fitted.pixelSize, TtfFontSet::Lines::Centre);
    ASSERT_TRUE(picture);
    EXPECT_EQ(static_cast<float>(picture->width), fitted.size.x);
    EXPECT_EQ(static_cast<float>(picture->height), fitted.size.y);
    EXPECT_LE(fitted.size.x, 220);
    EXPECT_LE(fitted.size.y, 64);
}

}  // namespace
