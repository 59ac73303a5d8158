#pragma once

#include "support/engine/WorldFixture.h"
#include "uifw/UiTypes.h"

// A world that knows the UI framework's components.
class UiWorldFixture : public WorldFixture {
protected:
    UiWorldFixture() { uifw::RegisterUiTypes(); }
};
