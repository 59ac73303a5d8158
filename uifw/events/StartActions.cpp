/*
 * Passes the onStart bindings to CallBindings, labelled with the object's name.
 */
#include "uifw/events/StartActions.h"

#include "engine/core/GameObject.h"

namespace uifw {

void StartActions::Start() { CallBindings(onStart, "start actions of \"" + gameObject().name() + "\""); }

}  // namespace uifw
