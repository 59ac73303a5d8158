#pragma once

#include <vector>

#include "app/render/UiLayout.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace uifw {
class Button;
class Slider;
}  // namespace uifw

// The pointer on the UI: a press on a button or a slider belongs to the UI, not to the game.
// A button is pressed when the pointer is let go over it; a slider follows the pointer from
// the press until it is let go.
class UiPointer {
public:
    // A press at `point`: true when an interactive widget there takes it.
    bool Press(engine::Vector2 point, const std::vector<UiElement>& elements);
    void Drag(engine::Vector2 point);
    void Release(engine::Vector2 point);
    // Whether a press at `point` would land on an interactive widget.
    static bool Hits(engine::Vector2 point, const std::vector<UiElement>& elements);

    // The widget held down now, if any.
    const engine::GameObject* held() const;

private:
    static bool IsInteractive(const engine::GameObject& object);
    static void SlideTo(uifw::Slider& slider, engine::Rect rect, float x);

    engine::Handle<uifw::Button> button_;
    engine::Handle<uifw::Slider> slider_;
    engine::Rect rect_;
};
