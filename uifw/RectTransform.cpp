/*
 * Turns anchors, pivot, offsets and sizes into rectangles in screen pixels. ScreenRect climbs an
 * object's ancestors by recursion to find the rectangle it sits in, then hands that to RectIn,
 * which does the arithmetic for a single element. ReferenceSizeOf takes the same path for the
 * current world's screen and divides the scale out again. ScaleFor combines the screen's size with
 * one player factor shared by the whole program.
 */
#include "uifw/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace uifw {

void RectTransform::Describe(engine::FieldSet<RectTransform>& fields) {
    fields.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("maxSize", &RectTransform::maxSize);
}

engine::Rect RectTransform::RectIn(engine::Rect parent, float scale) const {
    const float anchorLeft = parent.x + parent.width * anchorMin.x;
    const float anchorBottom = parent.y + parent.height * anchorMin.y;
    const float anchorWidth = parent.width * (anchorMax.x - anchorMin.x);
    const float anchorHeight = parent.height * (anchorMax.y - anchorMin.y);
    // A limit of 0 or less means no limit. At scale 1.5 a maxSize of 600 allows 900 pixels, so
    // 1000 is cut to 900 and 800 stays.
    const auto limited = [scale](float size, float most) { return most > 0 ? std::min(size, most * scale) : size; };
    const float width = limited(anchorWidth + sizeDelta.x * scale, maxSize.x);
    const float height = limited(anchorHeight + sizeDelta.y * scale, maxSize.y);
    // The pivot lands at the same fraction of the anchor span, moved by anchoredPosition.
    const float pivotX = anchorLeft + anchorWidth * pivot.x + anchoredPosition.x * scale;
    const float pivotY = anchorBottom + anchorHeight * pivot.y + anchoredPosition.y * scale;
    // Uses the limited size, so a capped element shrinks about its pivot: a 1000 pixel span from 0
    // with pivot 0.5 and width 900 starts at 500 - 450 = 50.
    return {pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

std::optional<engine::Rect> RectTransform::ScreenRect(const engine::GameObject& object, engine::Rect screen, float scale) {
    const auto* own = object.GetComponent<RectTransform>();
    if (!own) return std::nullopt;
    engine::Rect parentRect = screen;
    // Ancestors without a RectTransform are passed over. The first one with a rectangle has
    // already been placed within its own ancestors, so the climb stops there.
    for (const engine::Transform* up = object.transform().parent(); up; up = up->parent()) {
        if (const auto placed = ScreenRect(up->gameObject(), screen, scale)) {
            parentRect = *placed;
            break;
        }
    }
    return own->RectIn(parentRect, scale);
}

std::optional<engine::Vector2> RectTransform::ReferenceSizeOf(const engine::GameObject& object) {
    const engine::Vector2 screen = engine::World::Current().screenSize;
    const float scale = ScaleFor(screen);
    const auto rect = ScreenRect(object, {0, 0, screen.x, screen.y}, scale);
    if (!rect) return std::nullopt;
    return engine::Vector2{rect->width / scale, rect->height / scale};
}

float RectTransform::ScaleFor(engine::Vector2 screenSize) {
    // A screen without area would bring the scale to 0 or a root of a negative number, and
    // ReferenceSizeOf divides by the scale.
    if (screenSize.x <= 0 || screenSize.y <= 0) return PlayerScale();
    const float screen = std::sqrt(screenSize.x / kReferenceSize.x * (screenSize.y / kReferenceSize.y));
    // A larger UI leaves the layout its narrowest width: a narrow window grows it less.
    const float roomiest = std::max(screen, screenSize.x / kNarrowestWidth);
    // At 800 x 720 the mean is about 0.79 and roomiest about 1.11, so a player scale of 2 gives
    // 1.11, not 1.58. As roomiest is at least the mean, a player scale of 1 is never reduced.
    return std::min(screen * PlayerScale(), roomiest);
}

namespace {
float& PlayerScaleValue() {
    static float factor = 1;
    return factor;
}
}  // namespace

void RectTransform::SetPlayerScale(float factor) { PlayerScaleValue() = factor; }
float RectTransform::PlayerScale() { return PlayerScaleValue(); }

}  // namespace uifw
