#include "game/ui/BackKey.h"

#include "engine/input/Input.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupStack.h"

void BackKey::Update() {
    if (!engine::Input::GetKeyDown(kKey)) return;
    if (uifw::Popup* top = uifw::PopupStack::Top()) {
        top->Hide();
        return;
    }
    uifw::CallBindings(onBack, "BackKey");
}
