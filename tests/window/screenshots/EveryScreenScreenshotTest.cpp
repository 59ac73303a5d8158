#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameWindow.h"
#include "UiScreenshotTest.h"
#include "app/headless/HeadlessGame.h"
#include "app/headless/ScriptParser.h"
#include "app/text/TtfFontSet.h"
#include "engine/core/GameObject.h"
#include "engine/system/AppPaths.h"
#include "game/GameTypes.h"
#include "support/app/GameScreens.h"
#include "support/engine/TempDir.h"
#include "uifw/layout/TextLayout.h"
#include "uifw/layout/UiLayout.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupStack.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/Text.h"

namespace {

using Pixel = PngImage::Pixel;

// What an element shows when it is drawn: its text in its colour where the layout set its block,
// or its flat colour across its face; or, for a text under the top popup, nothing of its colour
// where the popup's card covers it.
enum class PartLook { Ink, Fill, Hidden };
struct ShownPart {
    std::string path;
    PartLook look;
    std::optional<engine::Vector2> onlyAt{};  // at one window size alone
};
// A screen of GameScreens(), what must show on it, and whether the menu's backdrop shows at
// the screen's left edge (dimmed as the open popups' dims leave it).
struct ScreenLook {
    std::string screen;
    std::vector<ShownPart> shown;
    bool backdrop = false;
};
void PrintTo(const ScreenLook& look, std::ostream* out) { *out << look.screen; }

// One region of the shot to read: what it should show, in which colour, how many pixels of it.
struct ShotProbe {
    std::string what;
    engine::Rect rect;  // screen pixels, origin bottom left
    Pixel colour;
    int atLeast = 0;
    std::optional<int> atMost{};
};

constexpr engine::Vector2 kUprightWindow{700, 1000};
// Of a text's block, the part its glyphs cover at the least.
constexpr float kInkShareOfBlock = 0.05f;
// The window takes its shot this many frames after the opening; the layout is read as late.
constexpr int kFramesBeforeShot = 10;

const std::string kMenuCanvas = "Main Menu/Canvas/";
const std::string kMenuPopups = "Main Menu/Popups/";

// Every page, popup and HUD (the arsenal's and the wheels' other tabs are laid out alike, and
// the layout check covers them).
const std::vector<ScreenLook> kLooks{
    {"Home",
     {{kMenuCanvas + "TopBar/Coins", PartLook::Ink},
      {kMenuCanvas + "TabBar/Home Tab", PartLook::Ink},
      {kMenuCanvas + "TabBar/Store Tab", PartLook::Ink}},
     true},
    {"Profile",
     {{kMenuCanvas + "Profile/Heading", PartLook::Ink},
      {kMenuCanvas + "Profile/Name", PartLook::Ink},
      {kMenuCanvas + "Profile/Log in/Label", PartLook::Ink}},
     true},
    {"Arsenal",
     {{kMenuCanvas + "Arsenal/Heading", PartLook::Ink},
      {kMenuCanvas + "Arsenal/Arsenal Page/Tabs/Scopes", PartLook::Ink},
      {kMenuCanvas + "Arsenal/Arsenal Page/Weapon Panel/Big Name/Text", PartLook::Ink},
      {kMenuCanvas + "Arsenal/Arsenal Page/Weapon Panel/Items/Kar98K/Name", PartLook::Ink}},
     true},
    {"Store",
     {{kMenuCanvas + "Store/Heading", PartLook::Ink},
      {kMenuCanvas + "Store/Packs/diamonds_small/Title", PartLook::Ink},
      {kMenuCanvas + "Store/Packs/diamonds_large/Grant", PartLook::Ink},
      {kMenuCanvas + "Store/Packs/coins_large/Price Tag", PartLook::Fill}},
     true},
    {"PvpToturial",
     {{kMenuPopups + "PvpToturial/Title", PartLook::Ink}, {kMenuPopups + "PvpToturial/Go", PartLook::Fill}},
     true},
    {"ShopTutorial",
     {{kMenuPopups + "ShopTutorial/Title", PartLook::Ink}, {kMenuPopups + "ShopTutorial/Go", PartLook::Ink}},
     true},
    {"PveTutorial",
     {{kMenuPopups + "PveTutorial/Title", PartLook::Ink}, {kMenuPopups + "PveTutorial/Next", PartLook::Fill}},
     true},
    {"ToolTip", {{kMenuPopups + "ToolTip/Message", PartLook::Ink}}, true},
    {"Settings",
     {{kMenuPopups + "Settings/Title", PartLook::Ink}, {kMenuPopups + "Settings/Close", PartLook::Fill}},
     true},
    {"Room Selection",
     {{kMenuPopups + "Room Selection/Title", PartLook::Ink},
      {kMenuPopups + "Room Selection/Rooms/Room 1/Title", PartLook::Ink},
      {kMenuPopups + "Room Selection/Rooms/Room 1/Coins", PartLook::Fill}},
     true},
    // A tall window shows more of the list: the eleventh level's row too.
    {"PVE - Level Selection",
     {{kMenuPopups + "PVE - Level Selection/Title", PartLook::Ink},
      {kMenuPopups + "PVE - Level Selection/Levels/Content/Level 1/Number", PartLook::Ink},
      {kMenuPopups + "PVE - Level Selection/Levels/Content/Level 11/Number", PartLook::Ink, kUprightWindow}},
     true},
    {"PVE - Level Info",
     {{kMenuPopups + "PVE - Level Info/Stage", PartLook::Ink},
      {kMenuPopups + "PVE - Level Info/Goal", PartLook::Ink},
      {kMenuPopups + "PVE - Level Info/Start", PartLook::Fill}},
     true},
    {"Fortune Wheel",
     {{kMenuPopups + "Fortune Wheel/Title", PartLook::Ink},
      {kMenuPopups + "Fortune Wheel/Free Wheel/Spin", PartLook::Fill},
      {kMenuPopups + "Fortune Wheel/Free Wheel/Price", PartLook::Ink}},
     true},
    {"Wheel Prize",
     {{kMenuPopups + "Wheel Prize/Title", PartLook::Ink}, {kMenuPopups + "Wheel Prize/Message", PartLook::Ink}},
     true},
    {"LevelUp",
     {{"Main Menu/Level Up/LevelUp/Title", PartLook::Ink}, {"Main Menu/Level Up/LevelUp/Close", PartLook::Fill}},
     true},
    {"Level HUD",
     {{"Level - 1/Canvas/Target/Title", PartLook::Ink},
      {"Level - 1/Canvas/Limit/Value", PartLook::Ink},
      {"Level - 1/Canvas/Pause", PartLook::Ink}}},
    {"PVE - Pause",
     {{kMenuPopups + "PVE - Pause/Title", PartLook::Ink}, {kMenuPopups + "PVE - Pause/Resume", PartLook::Fill}}},
    // The titles above the HUD, which the card hides where it covers it.
    {"PVE - Settlement Win",
     {{kMenuPopups + "PVE - Settlement Win/Title", PartLook::Ink},
      {kMenuPopups + "PVE - Settlement Win/Leave", PartLook::Fill},
      {"Level - 1/Canvas/Stars/Score", PartLook::Hidden},
      {"Level - 1/Canvas/Stars/Goal", PartLook::Hidden}}},
    {"PVE - Settlement Fail",
     {{kMenuPopups + "PVE - Settlement Fail/Title", PartLook::Ink},
      {kMenuPopups + "PVE - Settlement Fail/Leave", PartLook::Fill},
      {"Level - 1/Canvas/Stars/Score", PartLook::Hidden},
      {"Level - 1/Canvas/Stars/Goal", PartLook::Hidden}}},
    {"PVP - Your Turn",
     {{kMenuPopups + "PVP - Your Turn/Title", PartLook::Ink}, {kMenuPopups + "PVP - Your Turn/Round", PartLook::Ink}}},
    {"Duel HUD",
     {{"PvpRoom 1-2/View - PVP - Fighting/Player/Name", PartLook::Ink},
      {"PvpRoom 1-2/View - PVP - Fighting/Rival/Name", PartLook::Ink},
      {"PvpRoom 1-2/View - PVP - Fighting/Range/Title", PartLook::Ink}}},
    {"PVP - Rival’s Turn", {{kMenuPopups + "PVP - Rival’s Turn/Title", PartLook::Ink}}},
    {"PVP - Settlement",
     {{kMenuPopups + "PVP - Settlement/Title", PartLook::Ink},
      {kMenuPopups + "PVP - Settlement/Claim", PartLook::Fill},
      {"PvpRoom 1-2/View - PVP - Fighting/Range/Title", PartLook::Hidden},
      {"PvpRoom 1-2/View - PVP - Fighting/Range/Distance", PartLook::Hidden}}},
    {"Range", {{"Range/Canvas/Hint Button", PartLook::Ink}, {"Range/Canvas/Ammo", PartLook::Ink}}},
    {"Accessibility",
     {{kMenuPopups + "Accessibility/Title", PartLook::Ink},
      {kMenuPopups + "Accessibility/UI Scale Label", PartLook::Ink},
      {kMenuPopups + "Accessibility/Close", PartLook::Fill}},
     true},
    // The texts drawn at the size and place the larger layout gives them.
    {"Home at 150 %",
     {{kMenuCanvas + "TopBar/Coins", PartLook::Ink},
      {kMenuCanvas + "TabBar/Home Tab", PartLook::Ink},
      {kMenuCanvas + "TabBar/Store Tab", PartLook::Ink}},
     true},
    {"Settings at 150 %",
     {{kMenuPopups + "Settings/Title", PartLook::Ink}, {kMenuPopups + "Settings/Accessibility", PartLook::Fill}},
     true},
    // The sides' scores in the colour-blind palette's sky blue and orange.
    {"Duel HUD colour-blind",
     {{"PvpRoom 1-2/View - PVP - Fighting/Player/Score", PartLook::Ink},
      {"PvpRoom 1-2/View - PVP - Fighting/Rival/Score", PartLook::Ink},
      {"PvpRoom 1-2/View - PVP - Fighting/Player/Name", PartLook::Ink}}},
    {"Controls",
     {{kMenuPopups + "Controls/Title", PartLook::Ink},
      {kMenuPopups + "Controls/Rows/Reload/Label", PartLook::Ink},
      {kMenuPopups + "Controls/Rows/Reload/Key", PartLook::Ink},
      {kMenuPopups + "Controls/Defaults", PartLook::Fill}},
     true},
};

// The first line of an opening: the language its texts are shown in.
std::string InLanguage(const std::string& language) { return "set LanguageSetting.Language \"" + language + "\"\n"; }

std::string WindowSizeName(engine::Vector2 size) {
    return std::to_string(std::lround(size.x)) + "x" + std::to_string(std::lround(size.y));
}

const uifw::UiElement* LaidOutElement(const std::vector<uifw::UiElement>& elements, const std::string& path) {
    for (const uifw::UiElement& element : elements)
        if (element.kind == uifw::UiElement::Kind::Element && element.object->Path() == path) return &element;
    return nullptr;
}

// A strip down the face by its left edge, clear of a label in its middle.
engine::Rect LeftStripOf(engine::Rect rect) {
    return {rect.x + rect.width * 0.03f, rect.y + rect.height * 0.2f, rect.width * 0.08f, rect.height * 0.6f};
}

// Every screen photographed in the window at every size, each shot read where the same screen,
// opened the same way in a headless game, is laid out: the texts show in their colours inside
// their blocks, flat elements in theirs, and the menu's backdrop shows as dim as the open
// popups make it.
class EveryScreenScreenshotTest : public testing::TestWithParam<ScreenLook> {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }

    void SetUp() override {
        if (const auto reason = GameWindow::Unavailable()) GTEST_SKIP() << reason->c_str();
        const std::string font = TtfFontSet::FindFont();
        ASSERT_FALSE(font.empty()) << "no font (install fonts-dejavu-core or set SNIPER_FONT)";
        std::string error;
        ASSERT_TRUE(fonts_.Open(font, error)) << error;
    }

    // The regions to read on the screen opened at that size in that language, from its layout.
    std::vector<ShotProbe> ProbesAt(const ScreenLook& look, engine::Vector2 size, const std::string& language) {
        const TempDir data{"sniper-screen-data"};
        engine::AppPaths::SetContentDirectory(content_);
        engine::AppPaths::SetDataDirectory(data.Path().string());
        std::ostringstream output;
        HeadlessGame game(1, output);
        if (!game.started()) {
            ADD_FAILURE() << game.startError();
            return {};
        }
        const ParsedScript opening = ScriptParser::Parse(InLanguage(language) + OpeningAt(GameScreenNamed(look.screen), size) +
                                                         "frames " + std::to_string(kFramesBeforeShot) + "\n");
        if (const auto failed = opening.error ? opening.error : game.runner().Run(opening.commands)) {
            ADD_FAILURE() << look.screen << ": line " << failed->line << " of the opening: " << failed->reason;
            return {};
        }
        const std::vector<uifw::UiElement> elements = uifw::UiLayout::Collect(size, &fonts_);
        std::vector<ShotProbe> probes;
        for (const ShownPart& shown : look.shown) {
            if (shown.onlyAt && (shown.onlyAt->x != size.x || shown.onlyAt->y != size.y)) continue;
            const uifw::UiElement* element = LaidOutElement(elements, shown.path);
            if (!element) {
                ADD_FAILURE() << shown.path << " is not on " << look.screen << " at " << WindowSizeName(size);
                continue;
            }
            if (shown.look == PartLook::Hidden) {
                if (auto probe = HiddenOf(*element, elements)) probes.push_back(*probe);
                continue;
            }
            if (auto probe = shown.look == PartLook::Ink ? InkOf(*element) : FillOf(*element))
                probes.push_back(*probe);
            else
                ADD_FAILURE() << shown.path << " has no " << (shown.look == PartLook::Ink ? "text" : "flat colour")
                              << " to see";
        }
        if (look.backdrop) {
            if (auto probe = BackdropOf(elements))
                probes.push_back(*probe);
            else
                ADD_FAILURE() << look.screen << " shows no menu at " << WindowSizeName(size);
        }
        return probes;
    }

    static std::optional<ShotProbe> InkOf(const uifw::UiElement& element) {
        const auto* text = element.object->GetComponent<uifw::Text>();
        if (!text || !element.text || element.text->lines.empty()) return std::nullopt;
        const engine::Vector2 size{element.text->size.x * element.scale.x, element.text->size.y * element.scale.y};
        const engine::Rect block = uifw::TextLayout::Place(element.rect, size, text->alignment);
        const int least = std::max(10, static_cast<int>(block.width * block.height * kInkShareOfBlock));
        return ShotProbe{"the text \"" + text->text + "\" of " + element.object->Path(), block,
                         UiScreenshotTest::Opaque(text->color), least};
    }

    // Where the card of the popup shown last covers the text: none of the text's colour there.
    // Nothing to read where the card does not reach the text at this size.
    static std::optional<ShotProbe> HiddenOf(const uifw::UiElement& element,
                                             const std::vector<uifw::UiElement>& elements) {
        const auto ink = InkOf(element);
        const uifw::Popup* top = uifw::PopupStack::Top();
        const uifw::UiElement* card = top ? LaidOutElement(elements, top->gameObject().Path()) : nullptr;
        if (!ink || !card) return std::nullopt;
        const engine::Rect covered = ink->rect.Overlap(card->rect);
        if (covered.width < 4 || covered.height < 4) return std::nullopt;
        return ShotProbe{ink->what + " under " + card->object->Path(), covered, ink->colour, 0,
                         std::max(3, static_cast<int>(covered.width * covered.height * 0.02f))};
    }

    static std::optional<ShotProbe> FillOf(const uifw::UiElement& element) {
        const auto* image = element.object->GetComponent<uifw::Image>();
        if (!image || image->picture.Get() || image->color.a < 0.99f) return std::nullopt;
        const engine::Rect strip = LeftStripOf(element.rect);
        return ShotProbe{"the face of " + element.object->Path(), strip, UiScreenshotTest::Opaque(image->color),
                         static_cast<int>(strip.width * strip.height * 0.8f)};
    }

    // A patch of the menu's backdrop at the left edge, just above the tab bar, under the dim of
    // every open popup (as the popups themselves say, not as the layout drew them).
    static std::optional<ShotProbe> BackdropOf(const std::vector<uifw::UiElement>& elements) {
        const uifw::UiElement* canvas = LaidOutElement(elements, "Main Menu/Canvas");
        const uifw::UiElement* tabs = LaidOutElement(elements, "Main Menu/Canvas/TabBar");
        if (!canvas || !tabs) return std::nullopt;
        std::vector<std::pair<std::size_t, const uifw::Popup*>> open;
        for (const uifw::UiElement& element : elements)
            if (const auto* popup = element.object->GetComponent<uifw::Popup>();
                popup && element.kind == uifw::UiElement::Kind::Element)
                if (const auto place = uifw::PopupStack::PlaceInStack(*popup)) open.emplace_back(*place, popup);
        std::sort(open.begin(), open.end());
        Pixel seen = UiScreenshotTest::Opaque(canvas->object->GetComponent<uifw::Image>()->color);
        for (const auto& [place, popup] : open) {
            engine::Color dim = popup->dim;
            dim.a *= popup->alpha();
            seen = UiScreenshotTest::Blend(seen, dim);
        }
        const engine::Rect patch{1, tabs->rect.y + tabs->rect.height + 4, 6, 6};
        return ShotProbe{"the menu's backdrop", patch, seen, 30};
    }

    TtfFontSet fonts_;
    std::string content_ = std::getenv("SNIPER_CONTENT_DIR") ? std::getenv("SNIPER_CONTENT_DIR") : "";
    GameWindow window_{content_};
};

TEST_P(EveryScreenScreenshotTest, ShowsWhatItsLayoutPutsWhereItPutsItInEveryLanguage) {
    const ScreenLook& look = GetParam();
    ASSERT_FALSE(content_.empty()) << "SNIPER_CONTENT_DIR names the content folder";
    for (const std::string& language : {std::string("en"), std::string("zh-Hans")}) {
        for (const engine::Vector2 size : kLayoutSizes) {
            const std::vector<ShotProbe> probes = ProbesAt(look, size, language);
            std::string output;
            const auto shot = window_.Take({.script = InLanguage(language) + GameScreenNamed(look.screen).script,
                                            .onRange = false,
                                            .frames = kFramesBeforeShot,
                                            .width = static_cast<int>(size.x),
                                            .height = static_cast<int>(size.y)},
                                           output);
            ASSERT_TRUE(shot) << output;
            for (const ShotProbe& probe : probes) {
                const int seen = UiScreenshotTest::PixelsLike(*shot, probe.colour, probe.rect);
                EXPECT_GE(seen, probe.atLeast)
                    << look.screen << " in " << language << " at " << WindowSizeName(size) << ": " << probe.what
                    << " does not show";
                if (probe.atMost) {
                    EXPECT_LE(seen, *probe.atMost)
                        << look.screen << " in " << language << " at " << WindowSizeName(size) << ": " << probe.what
                        << " shows through";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenScreenshotTest, testing::ValuesIn(kLooks),
                         [](const testing::TestParamInfo<ScreenLook>& info) { return CaseNameOf(info.param.screen); });

}  // namespace
