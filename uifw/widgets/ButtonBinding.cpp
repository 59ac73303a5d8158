#include "uifw/widgets/ButtonBinding.h"

#include "engine/content/ComponentType.h"
#include "engine/system/Log.h"

namespace uifw {

void CallBindings(const std::vector<ButtonBinding>& bindings, std::string_view widget) {
    for (const ButtonBinding& binding : bindings) {
        engine::GameObject* target = binding.target.Get();
        const engine::ComponentType* type = engine::TypeRegistry::Find(binding.component);
        engine::Component* component = target && type ? target->GetComponent(*type) : nullptr;
        if (!component || !type->Call(*component, binding.method))
            engine::Log::Warning(std::string(widget) + ": nothing answers " + binding.component + "." + binding.method);
    }
}

}  // namespace uifw
