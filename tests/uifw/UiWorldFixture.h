#pragma once

#include "support/engine/WorldFixture.h"
#include "uifw/UiTypes.h"
#include "uifw/popups/PopupCatalogue.h"

// A world that knows the UI framework's components, whose popups live on "Main Menu" as the
// game's do.
class UiWorldFixture : public WorldFixture {
protected:
    UiWorldFixture() {
        uifw::RegisterUiTypes();
        uifw::PopupCatalogue::SetHomeScene("Main Menu");
    }
};
