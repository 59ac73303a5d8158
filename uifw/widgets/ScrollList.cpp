#include "uifw/widgets/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "uifw/RectTransform.h"

namespace uifw {

namespace {

// A glide slower than this, in reference pixels a second, has stopped.
constexpr float kRestingSpeed = 1;

float ScreenScale() { return RectTransform::ScaleFor(engine::World::Current().screenSize); }

}  // namespace

void ScrollList::SetPosition(float position) {
    position_ = std::isnan(position) ? 0.0f : std::clamp(position, 0.0f, 1.0f);
    // DragBy passes through here too; during a drag Update works the speed out again from the
    // distance travelled.
    velocity_ = 0;
    Place();
}

void ScrollList::BeginDrag() {
    dragging_ = true;
    velocity_ = 0;
    // Travel left over from a drag that ended before an Update would otherwise count toward this
    // one's speed.
    draggedSinceUpdate_ = 0;
}

void ScrollList::DragBy(engine::Vector2 screenPixels) {
    if (!dragging_) return;
    // Content follows the finger: up (or left) brings the later items into view.
    const float toward = (horizontal ? -screenPixels.x : screenPixels.y) / ScreenScale();
    // Counted before clamping, so the speed follows the pointer even when the list is at an end.
    draggedSinceUpdate_ += toward;
    const float length = ScrollableLength();
    // With scale 2 and 600 reference pixels to scroll, a drag of 60 screen pixels is 30 reference
    // pixels and moves the position by 0.05.
    if (length > 0) SetPosition(position_ + toward / length);
}

// velocity_ is left as it stands, and the next Update glides with it.
void ScrollList::EndDrag() { dragging_ = false; }

void ScrollList::BringIntoView(engine::Rect item, engine::Rect viewport) {
    // Screen pixels the content moves: up (or left) brings the later items into view.
    float shift = 0;
    if (horizontal) {
        if (item.x + item.width > viewport.x + viewport.width) shift = (viewport.x + viewport.width) - (item.x + item.width);
        if (item.x + shift < viewport.x) shift = viewport.x - item.x;
    } else {
        if (item.y < viewport.y) shift = viewport.y - item.y;
        if (item.y + item.height + shift > viewport.y + viewport.height)
            shift = (viewport.y + viewport.height) - (item.y + item.height);
    }
    const float length = ScrollableLength();
    if (shift == 0 || length <= 0) return;
    const float toward = (horizontal ? -shift : shift) / ScreenScale();
    SetPosition(position_ + toward / length);
}

float ScrollList::ViewportLength() const {
    const auto size = RectTransform::ReferenceSizeOf(gameObject());
    if (!size) return 0;
    return horizontal ? size->x : size->y;
}

float ScrollList::ScrollableLength() const {
    const engine::GameObject* holder = content.Get();
    const auto* placement = holder ? holder->GetComponent<RectTransform>() : nullptr;
    if (!placement) return 0;
    // sizeDelta is the length Arrange wrote, so this is only as current as the last Arrange.
    const float contentLength = horizontal ? placement->sizeDelta.x : placement->sizeDelta.y;
    return std::max(0.0f, contentLength - ViewportLength());
}

void ScrollList::Update() {
    Arrange();
    // A value other than the one Place last left on the bar means that something else moved it, so
    // the list follows. The initial -1 keeps an untouched bar from overriding the list's own
    // position.
    if (Scrollbar* bar = scrollbar.Get(); bar && bar->value() != shownOnBar_ && shownOnBar_ >= 0) SetPosition(bar->value());
    const float seconds = engine::Time::unscaledDeltaTime();
    if (dragging_) {
        // The speed at the moment the pointer lets go is the speed of its last frame.
        if (seconds > 0) velocity_ = draggedSinceUpdate_ / seconds;
        // Cleared every frame, so a pointer held still for a frame before release leaves no speed
        // to glide with.
        draggedSinceUpdate_ = 0;
    } else {
        Glide(seconds);
    }
    Place();
}

void ScrollList::Arrange() {
    engine::GameObject* holder = content.Get();
    auto* box = holder ? holder->GetComponent<RectTransform>() : nullptr;
    if (!box) return;
    // Runs every frame: the items are walked in place, never gathered into a list.
    const auto itemOf = [](engine::Transform* child) -> RectTransform* {
        return child->gameObject().activeSelf() ? child->gameObject().GetComponent<RectTransform>() : nullptr;
    };
    const auto length = [this](const RectTransform& item) { return horizontal ? item.sizeDelta.x : item.sizeDelta.y; };
    const auto endRoom = [&](const RectTransform* item) {
        return centreEnds && item ? std::max(0.0f, (ViewportLength() - length(*item)) / 2) : 0.0f;
    };
    RectTransform* first = nullptr;
    RectTransform* last = nullptr;
    itemCount_ = 0;
    for (engine::Transform* child : holder->transform().children())
        if (RectTransform* item = itemOf(child)) {
            if (!first) first = item;
            last = item;
            ++itemCount_;
        }
    float cursor = padding + endRoom(first);
    for (engine::Transform* child : holder->transform().children()) {
        RectTransform* item = itemOf(child);
        if (!item) continue;
        if (item != first) cursor += spacing;
        // Placed by their middles, so an item that grows or shrinks does so about its centre.
        if (horizontal) {
            item->anchorMin.x = item->anchorMax.x = 0;
            item->pivot.x = 0.5f;
            item->anchoredPosition.x = cursor + length(*item) / 2;
        } else {
            item->anchorMin.y = item->anchorMax.y = 1;
            item->pivot.y = 0.5f;
            item->anchoredPosition.y = -(cursor + length(*item) / 2);
        }
        cursor += length(*item);
    }
    cursor += endRoom(last) + padding;
    if (horizontal) {
        box->anchorMin.x = box->anchorMax.x = box->pivot.x = 0;
        box->sizeDelta.x = cursor;
    } else {
        box->anchorMin.y = box->anchorMax.y = box->pivot.y = 1;
        box->sizeDelta.y = cursor;
    }
}

void ScrollList::Glide(float seconds) {
    if (velocity_ == 0 || seconds <= 0) return;
    const float length = ScrollableLength();
    // Raising the rate to the elapsed time makes the slowing independent of frame rate: at 0.135 a
    // speed of 1000 falls to 135 after one second, however many frames that takes.
    const float kept = velocity_ * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), seconds);
    const float moved = length > 0 ? position_ + velocity_ * seconds / length : 0.0f;
    // From 0.9, a speed of 1200 over 0.1 seconds and a length of 600 gives 1.1, which is cut to 1
    // and so ends the glide.
    position_ = std::clamp(moved, 0.0f, 1.0f);
    // At an end, or slow enough to be still, the glide is over.
    velocity_ = moved != position_ || std::fabs(kept) < kRestingSpeed ? 0.0f : kept;
}

void ScrollList::Place() {
    engine::GameObject* holder = content.Get();
    auto* box = holder ? holder->GetComponent<RectTransform>() : nullptr;
    const float length = ScrollableLength();
    if (box) {
        if (horizontal) box->anchoredPosition.x = -position_ * length;
        else box->anchoredPosition.y = position_ * length;
    }
    if (Scrollbar* bar = scrollbar.Get()) {
        // A carousel shows one item at a time: its handle is one item's share of the bar.
        const float contentLength = length + ViewportLength();
        if (centreEnds) bar->SetSize(itemCount_ > 0 ? 1.0f / static_cast<float>(itemCount_) : 1.0f);
        else bar->SetSize(contentLength > 0 ? 1 - length / contentLength : 1);
        bar->SetValue(position_);
        shownOnBar_ = bar->value();
    }
}

}  // namespace uifw
