/*
 * Checks how the engine replaces a file, appends to one and keeps its log in one, using real files
 * in temporary folders. Replacement goes through a staging name beside the target: a watcher
 * records its steps, and obstacles planted under that name must be moved aside. Appending and
 * logging instead refuse a target that is not a regular file. Outcomes are read from the returned
 * bool and error text, from the disk, and from log lines picked up by a TraceRecorder.
 */
#include "engine/system/FileWrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Log.h"
#include "engine/system/TraceRecorder.h"
#include "engine/system/WriteBoundary.h"
#include "support/engine/FileText.h"
#include "support/engine/TempDir.h"

namespace {

// The watcher is a free function with no object to write to, so its notes go to this global; a
// test must clear it before it starts watching.
std::vector<std::string> g_fileReplacePasses;
void NoteFileReplacePass(std::string_view what) { g_fileReplacePasses.emplace_back(what); }

TEST(FileReplaceTest, WritesTheNewFileBesideTheOldAndRenamesItOverPassingABoundaryBeforeEachStep) {
    TempDir dir;
    const std::string path = dir.File("history.csv");
    std::ofstream(path) << "old";
    g_fileReplacePasses.clear();
    engine::WriteBoundary::Watch(&NoteFileReplacePass);
    std::string error;
    EXPECT_TRUE(engine::ReplaceFile(path, "new", error)) << error;
    // The watcher is not tied to this test, so it is taken off right after the call; otherwise
    // later writes would be noted too.
    engine::WriteBoundary::Watch(nullptr);
    EXPECT_EQ(FileText(path), "new");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // Both notes carry the final path, not the staging one, and their order shows a boundary
    // before the write and another before the rename.
    EXPECT_EQ(g_fileReplacePasses, (std::vector<std::string>{path + ": write", path + ": rename"}));
}

TEST(FileReplaceTest, AStagingFileLeftByACrashIsWrittenOver) {
    TempDir dir;
    const std::string path = dir.File("history.csv");
    std::ofstream(path + std::string(engine::kStagingSuffix)) << "half a write of a longer text";
    std::string error;
    EXPECT_TRUE(engine::ReplaceFile(path, "new", error)) << error;
    EXPECT_EQ(FileText(path), "new");
}

TEST(FileReplaceTest, AFolderThatCannotTakeTheFileLeavesTheOldOneAndSaysWhy) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(engine::ReplaceFile(dir.File("no-such-folder/file"), "new", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

// What takes the staging name is moved aside, not written through nor waited on.
struct StagingCase {
    const char* name;
    // Puts the case's obstacle at `staging`; `elsewhere` is an existing file that a link can point
    // to.
    void (*make)(const std::string& staging, const std::string& elsewhere);
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const StagingCase& c, std::ostream* out) { *out << c.name; }
class FileReplaceStagingTest : public ::testing::TestWithParam<StagingCase> {};

TEST_P(FileReplaceStagingTest, IsMovedAsideAndAFreshFileWritten) {
    TempDir dir;
    const std::string path = dir.File("history.csv");
    const std::string elsewhere = dir.File("elsewhere");
    std::ofstream(elsewhere) << "untouched";
    GetParam().make(path + ".tmp", elsewhere);
    // The replacement runs in a child process because an open that blocks would hang the whole
    // test run. After ten seconds the alarm's default action kills the child, and the parent sees
    // a signal instead.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        alarm(10);
        engine::TraceRecorder traces;
        std::string error;
        const bool replaced = engine::ReplaceFile(path, "new", error);
        // The child's recorder and error text are out of the parent's reach, so both verdicts are
        // folded into the exit code. _exit skips destructors and exit handlers, leaving the
        // temporary folder and the test framework to the parent.
        _exit(replaced && traces.Contains("log", "history.csv.tmp is not a regular file; moved it to") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "the write hung";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FileText(path), "new");
    // Links are not followed here: a planted link renamed into place would show as a link, even
    // with a regular file behind it.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    EXPECT_EQ(FileText(elsewhere), "untouched");
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        keptAside |= entry.path().filename().string().starts_with("history.csv.tmp.damaged-");
    EXPECT_TRUE(keptAside);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FileReplaceStagingTest,
    ::testing::Values(
        // No reader: opening it to write would wait for one for ever.
        StagingCase{"Fifo", [](const std::string& staging, const std::string&) { ::mkfifo(staging.c_str(), 0644); }},
        StagingCase{"LinkToDevNull",
                    [](const std::string& staging, const std::string&) {
                        std::filesystem::create_symlink("/dev/null", staging);
                    }},
        StagingCase{"LinkToAnotherFile",
                    [](const std::string& staging, const std::string& elsewhere) {
                        std::filesystem::create_symlink(elsewhere, staging);
                    }},
        StagingCase{"Folder",
                    [](const std::string& staging, const std::string&) { std::filesystem::create_directory(staging); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Files the game adds lines to: the attribution events, the log.
TEST(AppendToFileTest, AddsToTheEndOfTheFileAndMakesAMissingOne) {
    TempDir dir;
    const std::string path = dir.File("events.jsonl");
    std::string error;
    // The first call has to create the file; the second has to keep "one".
    EXPECT_TRUE(engine::AppendToFile(path, "one\n", error)) << error;
    EXPECT_TRUE(engine::AppendToFile(path, "two\n", error)) << error;
    EXPECT_EQ(FileText(path), "one\ntwo\n");
}

TEST(AppendToFileTest, AFifoOrAFolderIsRefusedAtOnceAndLeftAlone) {
    TempDir dir;
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string folder = dir.File("folder");
    std::filesystem::create_directory(folder);
    for (const std::string& path : {fifo, folder}) {
        std::string error;
        EXPECT_FALSE(engine::AppendToFile(path, "line\n", error)) << path;  // a FIFO without a reader would hang it
        EXPECT_NE(error.find("cannot append to " + path + " (not a regular file)"), std::string::npos) << error;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST(LogFileTest, ALogFileThatIsAFifoIsRefusedAndTheLogGoesOn) {
    TempDir dir;
    const std::string fifo = dir.File("sniper.log");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    engine::TraceRecorder traces;
    // A refused log file must not silence the log: the refusal and the later line both have to
    // reach the recorder.
    engine::Log::SetFile(fifo);
    engine::Log::Info("after");
    engine::Log::SetFile("");
    EXPECT_TRUE(traces.Contains("log", "cannot keep the log in " + fifo + " (not a regular file)"));
    EXPECT_TRUE(traces.Contains("log", "after"));
}

TEST(LogFileTest, LinesAreAddedToTheLogFile) {
    TempDir dir;
    const std::string path = dir.File("sniper.log");
    std::ofstream(path) << "[info] an earlier run\n";
    engine::Log::SetFile(path);
    // The level becomes the bracketed prefix and the log adds the newline. The seeded first line
    // shows that an existing file is extended, not truncated.
    engine::Log::Warning("this run");
    engine::Log::SetFile("");
    EXPECT_EQ(FileText(path), "[info] an earlier run\n[warning] this run\n");
}
