#include "uifw/widgets/Button.h"

#include "engine/content/ComponentType.h"
#include "engine/system/Log.h"

namespace uifw {

bool Button::Press() {
    if (!isActiveAndEnabled() || !interactable) return false;
    for (const ButtonBinding& binding : onClick) {
        engine::GameObject* target = binding.target.Get();
        const engine::ComponentType* type = engine::TypeRegistry::Find(binding.component);
        engine::Component* component = target && type ? target->GetComponent(*type) : nullptr;
        if (!component || !type->Call(*component, binding.method)) {
            engine::Log::Warning("button \"" + gameObject().name() + "\": nothing answers " + binding.component + "." +
                                 binding.method);
        }
    }
    return true;
}

}  // namespace uifw
