#include "app/window/UiPointer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/Slider.h"

bool UiPointer::IsInteractive(const engine::GameObject& object) {
    const auto* button = object.GetComponent<uifw::Button>();
    if (button && button->isActiveAndEnabled() && button->interactable) return true;
    const auto* slider = object.GetComponent<uifw::Slider>();
    return slider && slider->isActiveAndEnabled();
}

bool UiPointer::Hits(engine::Vector2 point, const std::vector<UiElement>& elements) {
    return UiLayout::TopmostAt(elements, point, IsInteractive) != nullptr;
}

bool UiPointer::Press(engine::Vector2 point, const std::vector<UiElement>& elements) {
    button_.Reset();
    slider_.Reset();
    const UiElement* hit = UiLayout::TopmostAt(elements, point, IsInteractive);
    if (!hit) return false;
    rect_ = hit->rect;
    auto* slider = hit->object->GetComponent<uifw::Slider>();
    if (slider && slider->isActiveAndEnabled()) {
        slider_ = slider;
        SlideTo(*slider, rect_, point.x);
    } else {
        button_ = hit->object->GetComponent<uifw::Button>();
    }
    return true;
}

void UiPointer::Drag(engine::Vector2 point) {
    if (uifw::Slider* slider = slider_.Get()) SlideTo(*slider, rect_, point.x);
}

void UiPointer::Release(engine::Vector2 point) {
    if (uifw::Button* button = button_.Get(); button && rect_.Contains(point)) button->Press();
    button_.Reset();
    slider_.Reset();
}

const engine::GameObject* UiPointer::held() const {
    if (const uifw::Button* button = button_.Get()) return &button->gameObject();
    if (const uifw::Slider* slider = slider_.Get()) return &slider->gameObject();
    return nullptr;
}

void UiPointer::SlideTo(uifw::Slider& slider, engine::Rect rect, float x) {
    const float fraction = rect.width > 0 ? std::clamp((x - rect.x) / rect.width, 0.0f, 1.0f) : 0.0f;
    slider.SetValue(slider.minValue + fraction * (slider.maxValue - slider.minValue));
}
