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
std::string UseWidget(engine::World& world, std::string_view path, std::string_view kind, bool (*use)(Widget&)) {
    const std::string shown(path);
    std::string error;
    const engine::GameObject* object = ObjectPaths::Find(world, path, error);
    if (!object) return error;
    auto* widget = object->GetComponent<Widget>();
    if (!widget) return "no " + std::string(kind) + " on \"" + shown + "\"";
    if (!uifw::PopupStack::ReachesInput(*object))
        return "the " + std::string(kind) + " on \"" + shown + "\" is under the open popup \"" +
               uifw::PopupStack::Top()->popupName() + "\", which takes the input";
    if (!use(*widget))
        return "the " + std::string(kind) + " on \"" + shown + "\" is inactive, disabled or not interactable";
    return {};
}

}  // namespace

std::string PressButton(engine::World& world, std::string_view path) {
    return UseWidget<uifw::Button>(world, path, "Button", [](uifw::Button& button) { return button.Press(); });
}

std::string FlipToggle(engine::World& world, std::string_view path) {
    return UseWidget<uifw::Toggle>(world, path, "Toggle", [](uifw::Toggle& toggle) { return toggle.Flip(); });
}

}  // namespace WidgetUse
