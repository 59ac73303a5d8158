/*
 * Presses or flips a widget for a script and turns each way it can fail into a sentence. The path
 * versions look the object up first, then all entry points go through one template that checks for
 * the widget, then for a covering popup, then acts. An empty string means the action was done.
 */
#include "app/headless/WidgetUse.h"

#include "app/headless/ObjectPaths.h"
#include "engine/core/GameObject.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupStack.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/Toggle.h"

namespace WidgetUse {
namespace {

template <class Widget>
std::string UseWidget(const engine::GameObject& object, const std::string& shown, std::string_view kind,
                      bool (*use)(Widget&)) {
    auto* widget = object.GetComponent<Widget>();
    if (!widget) return "no " + std::string(kind) + " on \"" + shown + "\"";
    // Must come before the use below, because that call already performs the press or flip and
    // could not be taken back.
    if (!uifw::PopupStack::ReachesInput(object))
        return "the " + std::string(kind) + " on \"" + shown + "\" is under the open popup \"" +
               uifw::PopupStack::Top()->popupName() + "\", which takes the input";
    if (!use(*widget))
        return "the " + std::string(kind) + " on \"" + shown + "\" is inactive, disabled or not interactable";
    return {};
}

// Wrappers give both widgets' differently named methods the one function-pointer shape the
// template takes.
bool Press(uifw::Button& button) { return button.Press(); }
bool Flip(uifw::Toggle& toggle) { return toggle.Flip(); }

}  // namespace

std::string PressButton(engine::World& world, std::string_view path) {
    std::string error;
    const engine::GameObject* object = ObjectPaths::Find(world, path, error);
    // With no object found, the lookup's own error text becomes the reason.
    return object ? UseWidget<uifw::Button>(*object, std::string(path), "Button", &Press) : error;
}

std::string FlipToggle(engine::World& world, std::string_view path) {
    std::string error;
    const engine::GameObject* object = ObjectPaths::Find(world, path, error);
    return object ? UseWidget<uifw::Toggle>(*object, std::string(path), "Toggle", &Flip) : error;
}

std::string PressButton(const engine::GameObject& object) {
    return UseWidget<uifw::Button>(object, object.Path(), "Button", &Press);
}

}  // namespace WidgetUse
