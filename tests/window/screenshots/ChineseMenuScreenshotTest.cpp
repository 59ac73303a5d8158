#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "UiScreenshotTest.h"
#include "app/text/TtfFontSet.h"
#include "game/data/LanguageSetting.h"
#include "uifw/layout/TextLayout.h"
#include "uifw/layout/UiLayout.h"
#include "uifw/text/Translations.h"
#include "uifw/widgets/Text.h"

namespace {


// The menu's home page with the language set to Simplified Chinese in the window, read where the
// same page, in the same language, lays out its labels (those the carousel does not scale).
class ChineseMenuScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override {
        OpenScene("Main Menu");
        if (IsSkipped()) return;
        ASSERT_TRUE(LanguageSetting::Choose("zh-Hans"));
        const std::string font = TtfFontSet::FindFont();
        ASSERT_FALSE(font.empty()) << "no font (install fonts-dejavu-core or set SNIPER_FONT)";
        ASSERT_FALSE(TtfFontSet::FindFallbackFont().empty()) << "no CJK font (install fonts-wqy-microhei)";
        std::string error;
        ASSERT_TRUE(fonts_.Open(font, error)) << error;
        world_->screenSize = kScreen;
        Frames(1);
    }

    // The title's block on the screen and the size it is set at, as the layout has it.
    struct Title {
        engine::Rect block;
        int pixelSize = 0;
        std::string shown;
    };
    Title TitleAt(const std::string& path) {
        for (const uifw::UiElement& element : uifw::UiLayout::Collect(kScreen, &fonts_)) {
            if (element.kind != uifw::UiElement::Kind::Element || element.object->Path() != path || !element.text)
                continue;
            const auto* text = element.object->GetComponent<uifw::Text>();
            const engine::Rect block = uifw::TextLayout::Place(element.rect, element.text->size, text->alignment);
            return {block, element.text->pixelSize, element.text->lines.empty() ? "" : element.text->lines.front()};
        }
        ADD_FAILURE() << path << " has no text on the screen";
        return {};
    }

    // The best overlap, over shifts of a few pixels, of the shot's white ink in the block and
    // the picture's ink laid at the block's corner.
    static double Overlap(const PngImage& shot, const TtfFontSet::Picture& picture, engine::Rect block) {
        const int left = static_cast<int>(std::lround(block.x));
        const int top = shot.height() - static_cast<int>(std::lround(block.y + block.height));
        const auto inkInShot = [&shot](int x, int y) {
            const Pixel p = shot.At(x, y);
            return p[0] > 200 && p[1] > 200 && p[2] > 200;
        };
        const auto inkInPicture = [&picture](int x, int y) {
            return x >= 0 && y >= 0 && x < picture.width && y < picture.height &&
                   picture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                                 static_cast<std::size_t>(x)) * 4 + 3] > 127;
        };
        double best = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                int both = 0, either = 0;
                for (int y = -4; y < picture.height + 4; ++y)
                    for (int x = -4; x < picture.width + 4; ++x) {
                        const bool inShot = inkInShot(left + x + dx, top + y + dy);
                        const bool inPicture = inkInPicture(x, y);
                        both += inShot && inPicture;
                        either += inShot || inPicture;
                    }
                if (either > 0) best = std::max(best, static_cast<double>(both) / either);
            }
        return best;
    }

    static std::optional<PngImage> Kept(std::optional<PngImage> shot) {
        // SNIPER_SHOT_DIR keeps the picture, to look at by eye.
        if (const char* dir = std::getenv("SNIPER_SHOT_DIR"); shot && dir) {
            std::string error;
            shot->Write(std::string(dir) + "/chinese-menu.png", error);
        }
        return shot;
    }

    TtfFontSet fonts_;
    static constexpr const char* kScript = "key Escape\nwait 0.5\nset LanguageSetting.Language \"zh-Hans\"\n";
};

TEST_F(ChineseMenuScreenshotTest, TheTitlesAreDrawnInChineseGlyphsNotInBoxes) {
    std::string output;
    const auto shot = Kept(window.Take({.script = kScript, .onRange = false, .frames = 20}, output));
    ASSERT_TRUE(shot) << output;

    // The main font alone has no Chinese: it sets boxes, the picture a missing glyph would give.
    TtfFontSet boxesOnly;
    setenv("SNIPER_FALLBACK_FONT", "/nonexistent/no-font.ttf", 1);
    std::string error;
    const bool boxesOpen = boxesOnly.Open(TtfFontSet::FindFont(), error);
    unsetenv("SNIPER_FALLBACK_FONT");
    ASSERT_TRUE(boxesOpen) << error;

    const struct {
        const char* path;
        const char* words;
    } titles[] = {
        {"Main Menu/Canvas/TabBar/Home Tab", "主页"},
        {"Main Menu/Canvas/TabBar/Arsenal Tab", "军械库"},
        {"Main Menu/Canvas/TabBar/Store Tab", "商店"},
        {"Main Menu/Canvas/TopBar/Level", "等级 0"},  // Latin digits and Chinese on one line
    };
    for (const auto& title : titles) {
        const Title laid = TitleAt(title.path);
        ASSERT_EQ(laid.shown, title.words) << title.path;
        const auto glyphs = fonts_.Set(title.words, laid.pixelSize, TtfFontSet::Lines::Centre);
        const auto boxes = boxesOnly.Set(title.words, laid.pixelSize, TtfFontSet::Lines::Centre);
        ASSERT_TRUE(glyphs && boxes) << title.path;
        const double likeGlyphs = Overlap(*shot, *glyphs, laid.block);
        const double likeBoxes = Overlap(*shot, *boxes, laid.block);
        EXPECT_GT(likeGlyphs, 0.6) << title.path << ": the shot does not show \"" << title.words << "\"";
        EXPECT_LT(likeBoxes, likeGlyphs - 0.2) << title.path << ": the shot looks like boxes";
    }
}

}  // namespace
