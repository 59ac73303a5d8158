#pragma once

#include <vector>

#include "uifw/layout/UiElement.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace uifw {
class Button;
class ScrollList;
class Scrollbar;
class Slider;
class Toggle;
}  // namespace uifw

// The pointer on the UI: a press on a button, toggle, slider, scroll bar or scroll list belongs
// to the UI, not to the game. A button is pressed, and a toggle flipped, when the pointer is
// let go over it; a slider or a scroll bar follows the pointer from the press until it is let
// go. A press in a scroll list (on one of its items too) that moves further than a tap drags
// the list instead, and the item under it is not pressed.
class UiPointer {
public:
    // A press at `point`: true when an interactive widget there takes it.
    bool Press(engine::Vector2 point, const std::vector<uifw::UiElement>& elements);
    void Drag(engine::Vector2 point);
    void Release(engine::Vector2 point);
    // Whether a press at `point` would land on an interactive widget.
    static bool Hits(engine::Vector2 point, const std::vector<uifw::UiElement>& elements);

    // The widget held down now, if any.
    const engine::GameObject* held() const;

    // How far, in screen pixels, a press moves before it is a drag of a scroll list.
    static constexpr float kTapDistance = 8;

private:
    static uifw::ScrollList* ListHolding(engine::GameObject& object);
    static void SlideTo(uifw::Slider& slider, engine::Rect rect, float x);
    void Forget();

    engine::Handle<uifw::Button> button_;
    engine::Handle<uifw::Toggle> toggle_;
    engine::Handle<uifw::Slider> slider_;
    engine::Handle<uifw::Scrollbar> scrollbar_;
    engine::Handle<uifw::ScrollList> list_;
    engine::Rect rect_;
    engine::Vector2 pressedAt_;
    engine::Vector2 lastPoint_;
};
