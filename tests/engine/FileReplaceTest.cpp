/*
 * Drives engine::ReplaceFile on real files in a temporary folder and reads the outcome back from
 * disk. The first test makes an ordinary replacement, then one with a stale staging file in the
 * way. The parameterized test plants something other than a regular file under the staging name
 * and expects a refusal that leaves both names as they were.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/system/FileReplace.h"
#include "support/engine/TempDir.h"

namespace {

// A missing file reads the same as an empty one, since the stream then inserts nothing, so compare
// the result with non-empty text.
std::string FileContents(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

TEST(ReplaceFile, ReplacesTheFileWholeAndLeavesNoStagingFile) {
    TempDir dir("file-replace");
    const std::string path = dir.File("session.json");
    std::ofstream(path) << "an older and longer text";
    EXPECT_EQ(engine::ReplaceFile(path, "new"), "");
    EXPECT_EQ(FileContents(path), "new");
    EXPECT_FALSE(std::filesystem::exists(path + std::string(engine::kStagingSuffix)));
    // A staging file left by a crash is the game's own: it is written over.
    std::ofstream(path + std::string(engine::kStagingSuffix)) << "half a write";
    // The stale text is the longer one: written over without truncation it would leave "newera
    // write".
    EXPECT_EQ(engine::ReplaceFile(path, "newer"), "");
    EXPECT_EQ(FileContents(path), "newer");
}

struct StagingCase {
    const char* name;
    std::function<void(const std::string& staging)> make;
};

class ReplaceFileStagingTest : public ::testing::TestWithParam<StagingCase> {};

TEST_P(ReplaceFileStagingTest, RefusesAStagingNameThatIsNoRegularFileAndLeavesBothAlone) {
    TempDir dir("file-replace");
    const std::string path = dir.File("session.json");
    const std::string staging = path + std::string(engine::kStagingSuffix);
    std::ofstream(path) << "kept";
    GetParam().make(staging);
    const std::string error = engine::ReplaceFile(path, "lost");
    EXPECT_NE(error.find(staging + ": not a regular file"), std::string::npos) << error;
    EXPECT_EQ(FileContents(path), "kept");
    // symlink_status looks at the name itself, so the link is not followed to /dev/null.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(staging)));
}

// The last argument makes each case's name part of the test's name, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Names, ReplaceFileStagingTest,
    ::testing::Values(
        // No reader: opening it to write would wait for one for ever.
        StagingCase{"FifoWithoutReader", [](const std::string& s) { ASSERT_EQ(::mkfifo(s.c_str(), 0600), 0); }},
        StagingCase{"Directory", [](const std::string& s) { std::filesystem::create_directory(s); }},
        StagingCase{"LinkToDevNull", [](const std::string& s) { std::filesystem::create_symlink("/dev/null", s); }}),
    [](const ::testing::TestParamInfo<StagingCase>& info) { return std::string(info.param.name); });

}  // namespace
