#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/system/AppPaths.h"
#include "support/engine/TempDir.h"

// An installed game lays out <prefix>/bin/sniper and <prefix>/share/sniper/content; the build
// tree's executable has no such folder beside it and keeps the build tree's content.
TEST(InstalledContent, FoundFromTheExecutableUnderItsPrefix) {
    TempDir prefix("sniper-prefix");
    std::filesystem::create_directories(prefix.Path() / "bin");
    std::filesystem::create_directories(prefix.Path() / "share/sniper/content");
    EXPECT_EQ(engine::AppPaths::InstalledContentDirectory(prefix.File("bin/sniper")),
              (prefix.Path() / "share/sniper/content").string());
}

TEST(InstalledContent, NoneBesideABuildTreeExecutable) {
    TempDir build("sniper-build");
    std::filesystem::create_directories(build.Path() / "app");
    // A file where the folder would be is no content folder.
    std::filesystem::create_directories(build.Path() / "share/sniper");
    std::ofstream(build.Path() / "share/sniper/content") << "not a folder";
    EXPECT_EQ(engine::AppPaths::InstalledContentDirectory(build.File("app/sniper")), "");
    EXPECT_EQ(engine::AppPaths::InstalledContentDirectory(build.File("bin/sniper")), "");
}
