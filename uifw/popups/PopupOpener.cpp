/*
 * Creates and shows the named popup; an unknown name opens nothing.
 */
#include "uifw/popups/PopupOpener.h"

#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"

namespace uifw {

void PopupOpener::Open() {
    if (Popup* popup = PopupCatalogue::Get(popupName)) popup->Show();
}

}  // namespace uifw
