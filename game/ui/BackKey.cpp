#include "game/ui/BackKey.h"

#include "engine/input/Input.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupStack.h"

void BackKey::Update() {
    if (!engine::Input::GetKeyDown(kKey)) return;
    if (uifw::Popup* top = uifw::PopupStack::Top()) {
        // Swallowed, not passed on: going back from under a popup would leave it stranded.
        if (top->closedByBackKey) top->Hide();
        return;
    }
    uifw::CallBindings(onBack, "BackKey");
}
