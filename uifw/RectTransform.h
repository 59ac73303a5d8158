#pragma once

#include <optional>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace uifw {

// Where a UI element sits: a rectangle placed inside its parent's. The anchors are fractions of
// the parent rectangle (equal anchors pin a point, different ones stretch with the parent); the
// pivot is the fraction of the element's own rectangle that anchoredPosition places, measured
// from the anchors' pivot point; sizeDelta is the size beyond the anchors' span; maxSize, where
// an axis of it is above 0, is the most the element grows to on that axis (a panel stretched
// across a narrow window but no wider than its design on a wide one), about its pivot. Offsets
// and sizes are in reference pixels, multiplied by the UI scale of the window.
class RectTransform : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RectTransform";
    static void Describe(engine::FieldSet<RectTransform>& fields);

    // Layout
    // This element's rectangle inside `parent`, both in screen pixels (origin bottom left).
    engine::Rect RectIn(engine::Rect parent, float scale) const;
    // The element's rectangle on a screen: placed in its nearest ancestor's rectangle, the
    // screen for the outermost. None when the object has no RectTransform.
    static std::optional<engine::Rect> ScreenRect(const engine::GameObject& object, engine::Rect screen, float scale);
    // The element's size on the current world's screen, in reference pixels; none when the
    // object has no RectTransform.
    static std::optional<engine::Vector2> ReferenceSizeOf(const engine::GameObject& object);
    // The UI scale of a screen: 1 at the reference size, growing with the geometric mean of the
    // width and height ratios, so a layout keeps its proportions in wide and tall windows alike;
    // times the player's own scale.
    static float ScaleFor(engine::Vector2 screenSize);
    static constexpr engine::Vector2 kReferenceSize{1280, 720};
    // The player's own scale of the whole UI (the text and everything with it), 1 unless set.
    // Grown, the UI still leaves the layout kNarrowestWidth reference pixels across the screen
    // (a narrow window grows it less, or not at all).
    static void SetPlayerScale(float factor);
    static float PlayerScale();
    static constexpr float kNarrowestWidth = 720;

    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 anchoredPosition;
    engine::Vector2 sizeDelta{100, 100};
    engine::Vector2 maxSize{0, 0};
};

}  // namespace uifw
