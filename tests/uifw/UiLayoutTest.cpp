#include <gtest/gtest.h>

#include <string>

#include "uifw/RectTransform.h"
#include "uifw/layout/UiLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "uifw/RectTransform.h"
#include "uifw/popups/Popup.h"
#include "uifw/views/View.h"

namespace {

using engine::Rect;
using engine::Vector2;

// The UI's reference size, where one reference pixel is one pixel.
constexpr Vector2 kScreen = uifw::RectTransform::kReferenceSize;


// A 400 x 200 panel in the middle of the screen (440..840 x 260..460) holding a 100 x 50 item
// at its bottom left corner.
class UiLayoutTest : public ::testing::Test {
protected:
    UiLayoutTest() {
        panel = Place(nullptr, "Panel", {0.5f, 0.5f}, {400, 200});
        item = Place(panel, "Item", {0, 0}, {100, 50});
    }

    static engine::GameObject* Place(engine::GameObject* parent, const char* name, Vector2 corner, Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name);
        if (parent) object->transform().SetParent(&parent->transform(), false);
        auto* rect = object->AddComponent<uifw::RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = corner;
        rect->sizeDelta = size;
        return object;
    }

    static const uifw::UiElement& Find(const std::vector<uifw::UiElement>& elements, const engine::GameObject* object) {
        for (const uifw::UiElement& element : elements)
            if (element.object == object && element.kind == uifw::UiElement::Kind::Element) return element;
        ADD_FAILURE() << object->name() << " is not laid out";
        return elements.front();
    }

    static void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
        EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
        EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
        EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
        EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
    }

    engine::World world;
    engine::GameObject* panel;
    engine::GameObject* item;
};

struct ScaleCase {
    const char* name;
    engine::Vector3 panelScale;
    engine::Vector3 itemScale;
    Rect panelRect;
    Rect itemRect;
};

TEST_F(UiLayoutTest, AScaleWorksAboutThePivotAndReachesTheChildren) {
    const ScaleCase cases[] = {
        {"unscaled", {1, 1, 1}, {1, 1, 1}, {440, 260, 400, 200}, {440, 260, 100, 50}},
        // The panel halves about its centre (640, 360); its item keeps its place inside it.
        {"panel halved", {0.5f, 0.5f, 1}, {1, 1, 1}, {540, 310, 200, 100}, {540, 310, 50, 25}},
        // The item doubles about its own pivot, its bottom left corner, which stays put.
        {"item doubled", {1, 1, 1}, {2, 2, 1}, {440, 260, 400, 200}, {440, 260, 200, 100}},
        {"both", {0.5f, 0.5f, 1}, {2, 2, 1}, {540, 310, 200, 100}, {540, 310, 100, 50}},
        // A flat scale, as the carousel writes it, leaves depth out of it.
        {"flat", {0.5f, 0.5f, 0}, {1, 1, 0}, {540, 310, 200, 100}, {540, 310, 50, 25}},
        {"gone", {0, 0, 1}, {1, 1, 1}, {640, 360, 0, 0}, {640, 360, 0, 0}},
    };
    for (const ScaleCase& c : cases) {
        panel->transform().SetLocalScale(c.panelScale);
        item->transform().SetLocalScale(c.itemScale);
        const auto elements = uifw::UiLayout::Collect(kScreen);
        ExpectRect(Find(elements, panel).rect, c.panelRect, std::string(c.name) + ": panel");
        ExpectRect(Find(elements, item).rect, c.itemRect, std::string(c.name) + ": item");
        EXPECT_FLOAT_EQ(Find(elements, item).scale.x, c.panelScale.x * c.itemScale.x) << c.name;
    }
}

TEST_F(UiLayoutTest, PopupsAndViewsFadeWhatTheyHoldAndTheirFadesMultiply) {
    EXPECT_FLOAT_EQ(Find(uifw::UiLayout::Collect(kScreen), item).alpha, 1) << "nothing fades it";

    auto* view = panel->AddComponent<uifw::View>();
    view->transition.hiddenAlpha = 0.5f;
    view->transition.hiddenScale = 1;
    panel->SetActive(false);
    view->Show();  // from hidden: it starts at its hidden opacity
    auto* popup = item->AddComponent<uifw::Popup>();
    popup->transition.hiddenAlpha = 0.4f;
    popup->transition.hiddenScale = 0.5f;
    popup->Show();

    const auto elements = uifw::UiLayout::Collect(kScreen);
    EXPECT_FLOAT_EQ(Find(elements, panel).alpha, 0.5f);
    EXPECT_FLOAT_EQ(Find(elements, item).alpha, 0.5f * 0.4f);
    // The popup starts at its hidden scale, about its pivot.
    ExpectRect(Find(elements, item).rect, {440, 260, 50, 25}, "popup showing");
}

}  // namespace

namespace {

// A disc turned about its centre carries what it holds round with it, as a fortune wheel's
// sectors go round with the wheel; a turned child turns what it holds the same way again.
struct TurnCase {
    float discDegrees;
    float sectorDegrees;
    Vector2 sectorCentre;  // on the screen
    Vector2 markCentre;
};
void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.discDegrees << " and " << c.sectorDegrees; }
class UiLayoutTurnTest : public UiLayoutTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(UiLayoutTurnTest, ATurnedParentCarriesItsChildrenRoundItsPivot) {
    const TurnCase& c = GetParam();
    // The panel's centre is (640, 360); a sector 100 above it, a mark 40 above the sector.
    engine::GameObject* sector = Place(panel, "Sector", {0.5f, 0.5f}, {20, 20});
    sector->GetComponent<uifw::RectTransform>()->anchoredPosition = {0, 100};
    engine::GameObject* mark = Place(sector, "Mark", {0.5f, 0.5f}, {10, 10});
    mark->GetComponent<uifw::RectTransform>()->anchoredPosition = {0, 40};
    panel->transform().SetLocalEulerAngles({0, 0, c.discDegrees});
    sector->transform().SetLocalEulerAngles({0, 0, c.sectorDegrees});
    const auto elements = uifw::UiLayout::Collect(kScreen);
    const auto centre = [](const Rect& r) { return Vector2{r.x + r.width / 2, r.y + r.height / 2}; };
    const Vector2 sectorAt = centre(Find(elements, sector).rect), markAt = centre(Find(elements, mark).rect);
    EXPECT_NEAR(sectorAt.x, c.sectorCentre.x, 1e-3);
    EXPECT_NEAR(sectorAt.y, c.sectorCentre.y, 1e-3);
    EXPECT_NEAR(markAt.x, c.markCentre.x, 1e-3);
    EXPECT_NEAR(markAt.y, c.markCentre.y, 1e-3);
    EXPECT_FLOAT_EQ(Find(elements, sector).rect.width, 20) << "a turn keeps the size";
    ExpectRect(Find(elements, panel).rect, {440, 260, 400, 200}, "the turned panel itself stays in place");
}

INSTANTIATE_TEST_SUITE_P(Turns, UiLayoutTurnTest,
                         ::testing::Values(TurnCase{0, 0, {640, 460}, {640, 500}},
                                           TurnCase{90, 0, {540, 360}, {500, 360}},
                                           TurnCase{-45, 0, {640 + 70.7107f, 360 + 70.7107f}, {640 + 98.9949f, 360 + 98.9949f}},
                                           TurnCase{0, 90, {640, 460}, {600, 460}},
                                           TurnCase{90, 90, {540, 360}, {540, 320}}));

}  // namespace
