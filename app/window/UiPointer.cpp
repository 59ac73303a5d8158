/*
 * Carries one press on the UI from start to end. Press finds the topmost widget that takes the
 * pointer and keeps handles to it and its rectangle; Drag and Release then work on those alone,
 * without searching again. A slider or scroll bar changes at once, while a button or toggle waits
 * for the release, because the press may yet turn into a drag of the list around it.
 */
#include "app/window/UiPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "uifw/layout/PointerTargets.h"
#include "uifw/layout/UiLayout.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/ScrollList.h"
#include "uifw/widgets/Scrollbar.h"
#include "uifw/widgets/Slider.h"
#include "uifw/widgets/Toggle.h"

using uifw::PointerTargets;

bool UiPointer::Hits(engine::Vector2 point, const std::vector<uifw::UiElement>& elements) {
    return uifw::UiLayout::TopmostAt(elements, point, PointerTargets::Takes) != nullptr;
}

// Climbs from the object itself through its parents, so with nested lists the innermost usable one
// is found.
uifw::ScrollList* UiPointer::ListHolding(engine::GameObject& object) {
    for (engine::Transform* at = &object.transform(); at; at = at->parent())
        if (auto* list = PointerTargets::Usable<uifw::ScrollList>(at->gameObject())) return list;
    return nullptr;
}

bool UiPointer::Press(engine::Vector2 point, const std::vector<uifw::UiElement>& elements) {
    Forget();
    const uifw::UiElement* hit = uifw::UiLayout::TopmostAt(elements, point, PointerTargets::Takes);
    if (!hit) return false;
    rect_ = hit->rect;
    pressedAt_ = lastPoint_ = point;
    engine::GameObject& object = *hit->object;
    if (auto* slider = PointerTargets::Usable<uifw::Slider>(object)) {
        slider_ = slider;
        SlideTo(*slider, rect_, point.x);
    } else if (auto* scrollbar = PointerTargets::Usable<uifw::Scrollbar>(object)) {
        scrollbar_ = scrollbar;
        scrollbar->SetValue(scrollbar->ValueAt(rect_, point));
    } else {
        // More than one of these can be set: a button inside a list fills both button_ and list_,
        // and the distance moved decides between them in Drag.
        button_ = PointerTargets::Usable<uifw::Button>(object);
        toggle_ = PointerTargets::Usable<uifw::Toggle>(object);
        list_ = ListHolding(object);
    }
    return true;
}

void UiPointer::Drag(engine::Vector2 point) {
    if (uifw::Slider* slider = slider_.Get()) SlideTo(*slider, rect_, point.x);
    if (uifw::Scrollbar* scrollbar = scrollbar_.Get()) scrollbar->SetValue(scrollbar->ValueAt(rect_, point));
    if (uifw::ScrollList* list = list_.Get()) {
        if (!list->dragging()) {
            // A move of (3, 4) is 5 pixels and still a tap; (6, 8) is 10 and starts the drag.
            // Returning here leaves lastPoint_ at the press, so the first DragBy covers the whole
            // way and the list does not lag behind the pointer.
            if (std::hypot(point.x - pressedAt_.x, point.y - pressedAt_.y) < kTapDistance) return;
            // A drag, not a tap: the item under the pointer is let be.
            button_.Reset();
            toggle_.Reset();
            list->BeginDrag();
        }
        list->DragBy({point.x - lastPoint_.x, point.y - lastPoint_.y});
    }
    lastPoint_ = point;
}

void UiPointer::Release(engine::Vector2 point) {
    // The rectangle is the one from the time of the press; letting go outside it presses nothing.
    if (rect_.Contains(point)) {
        if (uifw::Button* button = button_.Get()) button->Press();
        if (uifw::Toggle* toggle = toggle_.Get()) toggle->Flip();
    }
    if (uifw::ScrollList* list = list_.Get()) list->EndDrag();
    Forget();
}

const engine::GameObject* UiPointer::held() const {
    if (const uifw::Button* button = button_.Get()) return &button->gameObject();
    if (const uifw::Toggle* toggle = toggle_.Get()) return &toggle->gameObject();
    if (const uifw::Slider* slider = slider_.Get()) return &slider->gameObject();
    if (const uifw::Scrollbar* scrollbar = scrollbar_.Get()) return &scrollbar->gameObject();
    return nullptr;
}

void UiPointer::Forget() {
    button_.Reset();
    toggle_.Reset();
    slider_.Reset();
    scrollbar_.Reset();
    list_.Reset();
}

void UiPointer::SlideTo(uifw::Slider& slider, engine::Rect rect, float x) {
    // With a rectangle from x 100 and 200 wide, a pointer at 150 gives 0.25, which is 2.5 on a
    // slider from 0 to 10. Past the ends the value stays at the limit, and a width of zero gives
    // the minimum instead of a division by zero.
    const float fraction = rect.width > 0 ? std::clamp((x - rect.x) / rect.width, 0.0f, 1.0f) : 0.0f;
    slider.SetValue(slider.minValue + fraction * (slider.maxValue - slider.minValue));
}
