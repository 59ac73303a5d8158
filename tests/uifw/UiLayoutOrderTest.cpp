/*
 * Checks the list that UiLayout::Collect returns for a menu with popups: the order of its
 * elements, the dims among them, their fade, their shrinking to the screen and the text set in
 * them. The fixture writes its scenes and popup templates as JSON and loads the menu; a test then
 * opens popups through the catalogue, runs frames so that their transitions advance, and collects.
 * Collecting reads the state of that moment, so the number of frames run before it decides what is
 * seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixedWidthMeasure.h"
#include "UiContent.h"
#include "engine/core/GameObject.h"
#include "uifw/RectTransform.h"
#include "uifw/layout/UiLayout.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"

namespace {

using uifw::UiElement;

// At the reference size one reference pixel is one screen pixel, so the sizes written in the
// templates can be compared with the laid out rectangles directly.
constexpr engine::Vector2 kOrderScreen = uifw::RectTransform::kReferenceSize;

// The menu with its popups, and a mode's HUD loaded after it, as a level is loaded on top of the
// menu: what the layout draws, in order.
class UiLayoutOrderTest : public UiContentTest {
protected:
    UiLayoutOrderTest() {
        world_->screenSize = kOrderScreen;
        // The three templates differ in what the tests need: Card has a visible dim, Notice a dim
        // of alpha 0, and Wide is 2560 across, twice the width of the screen.
        WriteCard("Card", R"("dim": [0, 0, 0, 0.4])", 400);
        WriteCard("Notice", R"("dim": [0, 0, 0, 0])", 300);
        WriteCard("Wide", R"("dim": [0, 0, 0, 0.4])", 2560);
        // Both objects stretch over the whole screen: their anchors span it and a sizeDelta of 0
        // adds nothing.
        LoadMenu(R"({"name": "Canvas", "components": [{"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                     "sizeDelta": [0, 0]}}, {"Image": {}}]},
                    {"name": "Popups", "components": [{"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                     "sizeDelta": [0, 0]}}]})");
        // Only written here. A test that wants the HUD loads it itself, which puts it after the
        // menu.
        content_.Write("scenes/Hud.json", R"({"objects": [{"name": "Score", "components": [
            {"RectTransform": {"sizeDelta": [200, 40]}}, {"Text": {"text": "65 /35"}}]}]})");
    }

    // A popup template `width` wide with a title, its Popup's fields given.
    void WriteCard(const std::string& name, const std::string& popupFields, int width) const {
        // The root is named "Card" in each template, yet the tests find an opened popup under the
        // name it was asked for, as in "Main Menu/Popups/Notice".
        content_.Write("popups/" + name + ".json",
                       R"({"name": "Card", "components": [{"RectTransform": {"sizeDelta": [)" + std::to_string(width) +
                           R"(, 300]}}, {"Image": {}}, {"Popup": {)" + popupFields + R"(}}],
                "children": [{"name": "Title", "components": [{"RectTransform": {"sizeDelta": [200, 40]}},
                             {"Text": {"text": "Victory"}}]}]})");
    }

    // Returns without running a frame, so the popup is still at the start of its transition and
    // the caller chooses how far it gets.
    uifw::Popup& Open(const std::string& name) {
        uifw::Popup* popup = uifw::PopupCatalogue::Get(name);
        EXPECT_NE(popup, nullptr);
        popup->Show();
        return *popup;
    }

    // The element of the object at `path` (not its dim); fails the test when there is none.
    static UiElement ElementAt(const std::vector<UiElement>& elements, const std::string& path) {
        // A dim carries the path of its popup, so the path alone could match the dim first; the
        // kind tells the two apart.
        for (const UiElement& element : elements)
            if (element.kind == UiElement::Kind::Element && element.object->Path() == path) return element;
        // ADD_FAILURE marks the test as failed but does not leave the function, so an element
        // without an object is returned for the caller to go on with.
        ADD_FAILURE() << path << " is not laid out";
        return UiElement{nullptr, {}};
    }

    // The drawing order as "path" for an element and "dim path" for a dim.
    std::vector<std::string> Drawn() {
        // The list runs from the bottom up: what comes later is drawn over what came before.
        std::vector<std::string> drawn;
        for (const UiElement& element : uifw::UiLayout::Collect(kOrderScreen))
            drawn.push_back((element.kind == UiElement::Kind::PopupDim ? "dim " : "") + element.object->Path());
        return drawn;
    }
};

TEST_F(UiLayoutOrderTest, PopupsAreDrawnAboveAHudLoadedAfterThemInTheOrderShownEachOverItsDim) {
    Open("Card");
    // Card finishes its transition before Notice is shown, which makes the order of showing plain.
    Frames(30);
    Open("Notice");
    Load("Hud");
    Frames(30);
    // The HUD was loaded last but comes right after the menu's own objects; the open popups
    // follow, Card before Notice. Card's dim stands directly before Card, so it covers all that is
    // listed earlier and not the popup itself.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Main Menu/Canvas", "Main Menu/Popups", "Hud/Score",
                                                 "dim Main Menu/Popups/Card", "Main Menu/Popups/Card",
                                                 "Main Menu/Popups/Card/Title", "Main Menu/Popups/Notice",
                                                 "Main Menu/Popups/Notice/Title"}))
        << "an authored dim of nothing draws no dim";
}

TEST_F(UiLayoutOrderTest, APopupNotOpenYetLiesUnderTheOpenOnesAndHasNoDim) {
    // Get without Show already places Notice under Popups, so it is laid out with its title
    // although nobody opened it.
    uifw::Popup* waiting = uifw::PopupCatalogue::Get("Notice");
    ASSERT_NE(waiting, nullptr);
    Open("Card");
    Frames(30);
    const std::vector<std::string> drawn = Drawn();
    EXPECT_EQ(drawn, (std::vector<std::string>{"Main Menu/Canvas", "Main Menu/Popups", "Main Menu/Popups/Notice",
                                               "Main Menu/Popups/Notice/Title", "dim Main Menu/Popups/Card",
                                               "Main Menu/Popups/Card", "Main Menu/Popups/Card/Title"}));
}

TEST_F(UiLayoutOrderTest, ADimCoversTheScreenAndFadesWithItsPopup) {
    uifw::Popup& card = Open("Card");
    Frames(2);  // still growing in
    // Collects anew at each call, so the second use below sees the fade as it is after the further
    // frames. Card is the only popup opened here, so the first dim found is its own.
    const auto dimOf = [] {
        for (const UiElement& element : uifw::UiLayout::Collect(kOrderScreen))
            if (element.kind == UiElement::Kind::PopupDim) return element;
        ADD_FAILURE() << "no dim";
        return UiElement{nullptr, {}};
    };
    const UiElement growing = dimOf();
    EXPECT_EQ(growing.popup, &card);
    EXPECT_FLOAT_EQ(growing.rect.width, kOrderScreen.x);
    EXPECT_FLOAT_EQ(growing.rect.height, kOrderScreen.y);
    // The element's alpha is the popup's fade and not the authored 0.4 of the dim's colour, which
    // is why it ends at 1 when the popup is fully open.
    EXPECT_GT(growing.alpha, 0);
    EXPECT_LT(growing.alpha, 1);
    EXPECT_FALSE(growing.Shows({10, 10})) << "a press on the dim is no press on anything";
    Frames(30);
    EXPECT_FLOAT_EQ(dimOf().alpha, 1);
}

TEST_F(UiLayoutOrderTest, APopupWiderThanTheScreenShrinksToFitItWithWhatItHolds) {
    Open("Wide");
    Open("Card");
    Frames(30);
    const std::vector<UiElement> elements = uifw::UiLayout::Collect(kOrderScreen);
    const UiElement card = ElementAt(elements, "Main Menu/Popups/Wide");
    // 2560 x 300 into the 1260 that the margins leave across, about its centre.
    const float fit = (1280.0f - 2 * uifw::UiLayout::kPopupMargin) / 2560;
    // With a margin of 10 the factor is 1260 / 2560, about 0.492. The height shrinks by the same
    // factor, from 300 to about 147.7, and the left edge comes to 640 - 630 = 10.
    EXPECT_FLOAT_EQ(card.rect.width, 2560 * fit);
    EXPECT_FLOAT_EQ(card.rect.height, 300 * fit);
    EXPECT_FLOAT_EQ(card.rect.x, uifw::UiLayout::kPopupMargin);
    EXPECT_FLOAT_EQ(card.scale.x, fit);
    // The title is 200 wide in the template and comes out at about 98.4, so the factor reaches the
    // children too.
    EXPECT_FLOAT_EQ(ElementAt(elements, "Main Menu/Popups/Wide/Title").rect.width, 200 * fit);
    EXPECT_FLOAT_EQ(ElementAt(elements, "Main Menu/Popups/Card").rect.width, 400) << "a popup that fits keeps its size";
}

TEST_F(UiLayoutOrderTest, GivenTheFontsMetricsEachTextIsSetInItsRectangle) {
    Load("Hud");
    FixedWidthMeasure measure;
    // The measure is optional; without it Collect leaves the text of its elements empty, as the
    // loop at the end checks.
    const UiElement score = ElementAt(uifw::UiLayout::Collect(kOrderScreen, &measure), "Hud/Score");
    ASSERT_TRUE(score.text.has_value());
    EXPECT_EQ(score.text->lines, std::vector<std::string>{"65 /35"});
    // Hud.json authors no font size, so the 24 rests on the Text component's own default and not
    // on the scene.
    EXPECT_EQ(score.text->pixelSize, 24);
    for (const UiElement& element : uifw::UiLayout::Collect(kOrderScreen))
        EXPECT_FALSE(element.text.has_value()) << "without metrics no text is set";
}

}  // namespace
