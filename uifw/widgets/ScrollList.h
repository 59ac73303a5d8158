#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "uifw/widgets/Scrollbar.h"

namespace uifw {

// A list that scrolls inside its own rectangle, the viewport, which clips what it shows. The
// items are the active children of `content`, stacked from the top (vertical) or the left
// (horizontal) with `spacing` between them and `padding` before the first and after the last,
// each as long as its RectTransform says; content grows to hold them. A drag moves the list with the pointer; let go, it glides on and slows
// by `decelerationRate` (the part of its speed kept after a second), in unscaled time, and
// stops at either end. A linked scrollbar shows and sets the position; its handle is the
// viewport's share of the content, or one item's share for a carousel (centreEnds).
class ScrollList : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ScrollList";
    static void Describe(engine::FieldSet<ScrollList>& fields) {
        fields.Field("horizontal", &ScrollList::horizontal)
            .Field("content", &ScrollList::content)
            .Field("spacing", &ScrollList::spacing)
            .Field("padding", &ScrollList::padding)
            .Field("centreEnds", &ScrollList::centreEnds)
            .Field("decelerationRate", &ScrollList::decelerationRate)
            .Field("scrollbar", &ScrollList::scrollbar)
            .Property("position", &ScrollList::position_, &ScrollList::SetPosition);
    }

    // Position: 0 shows the first items, 1 the last
    float position() const { return position_; }
    void SetPosition(float position);  // clamped to [0, 1]; stops a glide
    // Speed of a glide, in reference pixels a second toward the end (negative: toward the start).
    float velocity() const { return velocity_; }

    // Dragging, by screen pixels as the pointer moves (origin bottom left)
    void BeginDrag();
    void DragBy(engine::Vector2 screenPixels);
    void EndDrag();
    bool dragging() const { return dragging_; }

    // Scrolls just far enough that `item`, the screen rectangle of something it holds, lies in
    // `viewport`, the list's own on the screen (a keyboard focus moving down the list).
    void BringIntoView(engine::Rect item, engine::Rect viewport);

    // How far the content reaches past the viewport, in reference pixels; 0 when it fits.
    float ScrollableLength() const;

    bool horizontal = false;
    engine::Handle<engine::GameObject> content;
    float spacing = 0;
    float padding = 0;
    // Room before the first item and after the last, so that either end brings its item to the
    // middle of the viewport (a carousel of cards); otherwise the items start at the edge.
    bool centreEnds = false;
    float decelerationRate = 0.135f;
    engine::Handle<Scrollbar> scrollbar;

    void Update() override;

private:
    float ViewportLength() const;
    void Arrange();
    void Glide(float seconds);
    void Place();

    float position_ = 0;
    float velocity_ = 0;
    float draggedSinceUpdate_ = 0;  // reference pixels toward the end
    bool dragging_ = false;
    float shownOnBar_ = -1;  // the position last given to the scrollbar
    int itemCount_ = 0;      // the items the last arrangement placed
};

}  // namespace uifw
