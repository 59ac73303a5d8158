/*
 * Looks the popup up in the catalogue on each press; if it is not found, a warning is logged and
 * nothing opens.
 */
#include "game/ui/AccessibilityButton.h"

#include <string>

#include "engine/system/Log.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"

void AccessibilityButton::Open() {
    if (uifw::Popup* popup = uifw::PopupCatalogue::Get(kPopupName))
        popup->Show();
    else
        engine::Log::Warning(std::string("the popup \"") + kPopupName + "\" is not in the catalogue");
}
