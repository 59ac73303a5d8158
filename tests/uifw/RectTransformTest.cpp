/*
 * Pins down where a RectTransform ends up. RectIn is checked against one parent rectangle,
 * ScreenRect through a chain of parents, and ScaleFor against window sizes. A rectangle's x and y
 * are its bottom left corner, with y growing upwards. ScaleFor's result is handed on to
 * ScreenRect, which takes the screen rectangle and the scale separately. Tests that create objects
 * declare a World first, since GameObject::Create is given none.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/engine/ContentFixture.h"
#include "uifw/RectTransform.h"
#include "uifw/UiTypes.h"

namespace {

using engine::Rect;
using engine::Vector2;
using uifw::RectTransform;

// The checks are EXPECTs, so a wrong rectangle doesn't stop a table of cases; `what` then tells
// which row failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

struct PlacementCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float scale;
    Rect expected;  // in a parent of (100, 50, 400, 200)
    // Zero on an axis means no limit there, so rows that leave this out are unlimited and {200, 0}
    // limits the width alone.
    Vector2 maxSize{0, 0};
};

// The expected numbers follow from this: size = anchor span + sizeDelta * scale, cut to maxSize *
// scale; the pivot lies at its fraction of the anchor span, moved by anchoredPosition * scale. For
// the top-left row at scale 2 the size is 240 by 60, the left edge 100 + 8 * 2 = 116, the top 250
// - 16 = 234 and so the bottom 174.
TEST(RectTransformLayout, PlacesAnElementInItsParentByAnchorsPivotAndOffsets) {
    // Away from the origin and wider than high, so that leaving out the parent's position or
    // swapping the axes changes the results.
    const Rect parent{100, 50, 400, 200};
    const PlacementCase cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 40}, 1, {260, 130, 80, 40}},
        {"offset from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {80, 40}, 1, {270, 110, 80, 40}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {8, -8}, {120, 30}, 1, {108, 212, 120, 30}},
        {"bottom-right corner, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {-4, 4}, {50, 20}, 1, {446, 54, 50, 20}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1, {100, 50, 400, 200}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, 1, {110, 55, 380, 190}},
        {"stretched across, fixed height at the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {0, 30}, 1, {100, 56, 400, 30}},
        {"offsets and sizes grow with the scale", {0, 1}, {0, 1}, {0, 1}, {8, -8}, {120, 30}, 2, {116, 174, 240, 60}},
        {"the anchor span does not grow with the scale", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, 2, {120, 60, 360, 180}},
        // A limit keeps a stretched element to its size about the pivot; one not reached changes nothing.
        {"stretched no wider than its limit", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, 1, {200, 55, 200, 190}, {200, 0}},
        {"limited about a left pivot", {0, 0}, {1, 1}, {0, 0.5f}, {10, 0}, {-20, 0}, 1, {110, 50, 150, 200}, {150, 0}},
        {"the limit grows with the scale", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 2, {100, 100, 400, 100}, {0, 50}},
        {"a limit not reached", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, 1, {110, 55, 380, 190}, {1000, 1000}},
    };
    engine::World world;
    // One element serves all rows, so each pass has to set every field of the case, maxSize too,
    // or a row would inherit the limit of the one before.
    auto* element = engine::GameObject::Create("Element")->AddComponent<RectTransform>();
    for (const PlacementCase& c : cases) {
        element->anchorMin = c.anchorMin;
        element->anchorMax = c.anchorMax;
        element->pivot = c.pivot;
        element->anchoredPosition = c.anchoredPosition;
        element->sizeDelta = c.sizeDelta;
        element->maxSize = c.maxSize;
        ExpectRect(element->RectIn(parent, c.scale), c.expected, c.what);
    }
}

TEST(RectTransformLayout, NestedElementsArePlacedInTheirNearestPlacedAncestor) {
    engine::World world;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");  // no rectangle: the screen
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->transform().SetParent(&canvas->transform(), false);
    auto* panelRect = panel->AddComponent<RectTransform>();
    // With anchors and pivot all at the top right, the panel's corner lies on the screen's: 1280 -
    // 300 = 980 and 720 - 100 = 620.
    panelRect->anchorMin = panelRect->anchorMax = panelRect->pivot = {1, 1};
    panelRect->sizeDelta = {300, 100};
    engine::GameObject* group = engine::GameObject::Create("Group");  // no rectangle of its own
    // The label hangs below this group, yet its anchors are fractions of the panel: the walk up
    // passes over an object without a RectTransform.
    group->transform().SetParent(&panel->transform(), false);
    engine::GameObject* label = engine::GameObject::Create("Label");
    label->transform().SetParent(&group->transform(), false);
    auto* labelRect = label->AddComponent<RectTransform>();
    labelRect->anchorMin = {0, 0};
    labelRect->anchorMax = {0.5f, 1};
    // No size beyond the anchor span: half of the panel's 300 across and its whole 100 up.
    labelRect->sizeDelta = {0, 0};

    const Rect screen{0, 0, 1280, 720};
    // The result is empty for an object without a RectTransform, so only objects that carry one
    // are dereferenced here.
    ExpectRect(*RectTransform::ScreenRect(*panel, screen, 1), {980, 620, 300, 100}, "panel at the top right");
    ExpectRect(*RectTransform::ScreenRect(*label, screen, 1), {980, 620, 150, 100}, "label on the panel's left half");
    EXPECT_FALSE(RectTransform::ScreenRect(*group, screen, 1)) << "an object without a rectangle has none";
}

TEST(RectTransformLayout, CornerAnchoredElementsStayInTheirCornersAtAnySize) {
    engine::World world;
    auto* corner = engine::GameObject::Create("FPS")->AddComponent<RectTransform>();
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 0};
    corner->anchoredPosition = {-10, 10};
    corner->sizeDelta = {100, 30};
    // Both 16:9 sizes and a narrower and a wider shape, so the width and height ratios differ in
    // some of them.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1920, 1080}, Vector2{800, 600}, Vector2{2560, 1080}}) {
        const float scale = RectTransform::ScaleFor(size);
        const Rect placed = *RectTransform::ScreenRect(corner->gameObject(), {0, 0, size.x, size.y}, scale);
        const std::string what = std::to_string(size.x) + "x" + std::to_string(size.y);
        // Offsets and size scale together while the corner stays put. At 1920x1080 the scale is
        // 1.5: the right edge is at 1905, the bottom at 15 and the width is 150.
        EXPECT_NEAR(placed.x + placed.width, size.x - 10 * scale, 1e-3f) << what;
        EXPECT_NEAR(placed.y, 10 * scale, 1e-3f) << what;
        EXPECT_NEAR(placed.width, 100 * scale, 1e-3f) << what;
    }
}

TEST(RectTransformLayout, ContentSetsEveryPlacementField) {
    // The template names its component by text, so the UI types are registered before it is looked
    // up.
    uifw::RegisterUiTypes();
    const ContentFixture content;
    content.Write("project.json", R"({"tags": [], "layers": ["UI"]})");
    content.Write("templates/Label.json", R"({"name": "Label", "layer": "UI", "components": [{"RectTransform": {
        "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0, 1], "anchoredPosition": [12, -4],
        "sizeDelta": [-24, 40]}}]})");
    engine::World world;
    std::string error;
    const engine::Template* label = world.content().FindTemplate("Label", error);
    // Ends the test with the loader's reason, as the template is dereferenced next.
    ASSERT_NE(label, nullptr) << error;
    const auto* placed = engine::Instantiate(*label)->GetComponent<RectTransform>();
    ASSERT_NE(placed, nullptr);
    // Exact comparison works because these halves and whole numbers have exact float values.
    EXPECT_EQ(placed->anchorMin, (Vector2{0, 0.5f}));
    EXPECT_EQ(placed->anchorMax, (Vector2{1, 0.5f}));
    EXPECT_EQ(placed->pivot, (Vector2{0, 1}));
    EXPECT_EQ(placed->anchoredPosition, (Vector2{12, -4}));
    EXPECT_EQ(placed->sizeDelta, (Vector2{-24, 40}));
}

// The scale is the geometric mean of the width and height ratios to 1280x720, so 2560x720 gives
// sqrt(2 * 1).
TEST(RectTransformLayout, TheScaleFollowsTheWindowFromTheReferenceSize) {
    EXPECT_FLOAT_EQ(RectTransform::ScaleFor({1280, 720}), 1);
    EXPECT_FLOAT_EQ(RectTransform::ScaleFor({2560, 1440}), 2);
    EXPECT_FLOAT_EQ(RectTransform::ScaleFor({640, 360}), 0.5f);
    // A window twice as wide only: halfway between, geometrically.
    EXPECT_NEAR(RectTransform::ScaleFor({2560, 720}), 1.41421f, 1e-4f);
    // The mean alone would be 0 here and shrink everything sized by it to nothing.
    EXPECT_FLOAT_EQ(RectTransform::ScaleFor({0, 720}), 1) << "a window without area keeps the reference scale";
}

}  // namespace
