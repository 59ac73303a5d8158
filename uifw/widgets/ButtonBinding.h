#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/GameObject.h"

namespace uifw {

// One operation a widget or the navigation graph calls: a named operation of a component on an
// object, with an optional constant value (the page name of a GoToPage button). In content:
//   {"target": "Canvas/Home Tab", "component": "MenuStateCtrl", "method": "GoToPage", "argument": "Home"}
// The load checks it through: an unknown component or operation, a value that does not fit, or
// a target without that component fails the load with the file and place.
struct ButtonBinding {
    engine::Handle<engine::GameObject> target;
    std::string component;
    std::string method;
    std::optional<engine::InspectValue> argument{};
};

// Calls the bound operation; one that nothing answers is logged with the caller's name.
void CallBinding(const ButtonBinding& binding, std::string_view caller);
// Calls every binding in order, as CallBinding does.
void CallBindings(const std::vector<ButtonBinding>& bindings, std::string_view widget);

}  // namespace uifw

namespace engine {

template <>
struct FieldTraits<uifw::ButtonBinding> {
    static std::string Read(const nlohmann::json& j, uifw::ButtonBinding& out, LoadContext& context);
    static void Copy(const uifw::ButtonBinding& from, uifw::ButtonBinding& to, const CloneMap& map);
    static std::optional<InspectValue> Get(const uifw::ButtonBinding&) { return std::nullopt; }
    static std::string Set(uifw::ButtonBinding&, const InspectValue&) { return "bindings are not set by scripts"; }
};

}  // namespace engine
