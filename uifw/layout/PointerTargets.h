#pragma once

#include "engine/core/GameObject.h"

namespace uifw {

// What the pointer can use on the screen now: a usable button, toggle, slider, scroll bar or
// scroll list that no open popup keeps from the input (under an open popup nothing is
// interactive but the popup itself). The window's pointer and the layout check both ask here.
class PointerTargets {
public:
    static bool Takes(const engine::GameObject& object);

    // The widget of that type on the object when it can be used now: active, enabled and, for
    // a widget that has the switch, interactable.
    template <class Widget>
    static Widget* Usable(const engine::GameObject& object) {
        auto* widget = object.GetComponent<Widget>();
        if (!widget || !widget->isActiveAndEnabled()) return nullptr;
        if constexpr (requires { widget->interactable; })
            if (!widget->interactable) return nullptr;
        return widget;
    }
};

}  // namespace uifw
