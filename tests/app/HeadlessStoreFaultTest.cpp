/*
 * Runs a two-line headless scenario, a read and then a write of the same profile value, on a store
 * that refuses writes. The run must print the value read, fail on the write with the store's own
 * message, and leave the saved value as it was.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/headless/HeadlessRunner.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/AppPaths.h"
#include "game/GameTypes.h"
#include "support/engine/TempDir.h"

namespace {

// A run over a profile whose store reads but cannot write: its shared-memory index is a folder.
TEST(HeadlessStoreFaultTest, SetOfAProfileValueFailsWithTheStoresError) {
    RegisterGameTypes();
    const char* content = std::getenv("SNIPER_CONTENT_DIR");
    ASSERT_NE(content, nullptr) << "SNIPER_CONTENT_DIR names the content folder";
    engine::AppPaths::SetContentDirectory(content);
    TempDir data("sniper-store-fault");
    engine::AppPaths::SetDataDirectory(data.Path().string());
    // The value has to be saved before the folder below takes its name, since writes are refused
    // from then on.
    engine::KeyValueStore::Open(data.File("prefs.sqlite"))->SetInt("Coins", 12345);
    std::filesystem::create_directory(data.File("prefs.sqlite-shm"));

    const std::string script = data.File("scenario.txt");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the run reads it. The set is its second line, hence the ":2:" expected in the error.
    std::ofstream(script) << "get GameData.Coins\nset GameData.Coins 999\n";
    std::ostringstream output, errors;
    HeadlessOptions options;
    options.scriptPath = script;
    options.output = &output;
    options.errors = &errors;

    EXPECT_EQ(RunHeadless(options), 1);
    EXPECT_EQ(output.str(), "GameData.Coins = 12345\n");
    EXPECT_NE(errors.str().find(":2: cannot set GameData.Coins to 999: store: attempt to write a readonly database"),
              std::string::npos)
        << errors.str();

    // With the folder gone the store is opened again: 12345, not 999, shows that the refused set
    // left nothing behind.
    std::filesystem::remove(data.File("prefs.sqlite-shm"));
    EXPECT_EQ(engine::KeyValueStore::Open(data.File("prefs.sqlite"))->GetInt("Coins", 0), 12345);
}

}  // namespace
