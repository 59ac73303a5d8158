/*
 * Writes one error line for an exception that escaped a hook; call it inside a catch block, as
 * CallHook does, while the exception is still current.
 */
#include "engine/core/HookCall.h"

#include <string>

#include "engine/content/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/system/CurrentException.h"
#include "engine/system/Log.h"

namespace engine {

void LogHookError(const Component& component, std::string_view hookName) {
    Log::Error(std::string(hookName) + " of " + component.type().name + " on \"" + component.gameObject().Path() +
               "\" stopped on an error: " + CurrentExceptionMessage());
}

}  // namespace engine
