#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/system/AppPaths.h"
#include "game/GameTypes.h"
#include "support/engine/TempDir.h"

// Whole runs of the game against the shipped content: every game type registered, the content
// folder that SNIPER_CONTENT_DIR names, and a data folder of the test's own.
class ShippedGameTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }

    void SetUp() override {
        const char* content = std::getenv("SNIPER_CONTENT_DIR");
        ASSERT_NE(content, nullptr) << "SNIPER_CONTENT_DIR names the content folder";
        engine::AppPaths::SetContentDirectory(content);
        engine::AppPaths::SetDataDirectory(data_.Path().string());
    }

    TempDir data_{"sniper-game-data"};
};
