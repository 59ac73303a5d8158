/*
 * Runs whole scripts through the headless game and checks the exit code, the error text and the
 * printed output. Run writes the text to a script file and passes it to RunFile, which empties
 * both streams and starts a run with a fixed seed. The codes tell the outcomes apart: 0 for
 * success, 1 for a command or check that failed while running, 2 for a script that cannot be read
 * or parsed, 3 for a game that cannot start. Several tests make two or more runs in one process,
 * to see what is kept in the data directory and what must start afresh.
 */
#include "app/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/system/AppPaths.h"
#include "ShippedGameTest.h"
#include "support/engine/TempDir.h"

namespace {

// Whole runs of the game from a script file, against the shipped content.
class HeadlessRunnerTest : public ShippedGameTest {
protected:

    // The data directory is a setting of the whole process, so it holds for every later run until
    // it is set again. The folder must outlive those runs.
    static void UseDataDirectory(const TempDir& directory) {
        engine::AppPaths::SetDataDirectory(directory.Path().string());
    }

    std::string WriteScript(std::string_view text) {
        // The same file is overwritten each time, so only the latest script exists.
        const std::string path = scripts_.File("scenario.txt");
        std::ofstream(path) << text;
        return path;
    }

    int Run(std::string_view text) { return RunFile(WriteScript(text)); }

    int RunFile(const std::string& path) {
        // Emptied before each run, so the streams describe the last run alone.
        output_.str("");
        errors_.str("");
        HeadlessOptions options;
        options.scriptPath = path;
        // A fixed seed keeps random draws from changing the result between test runs.
        options.seed = 1;
        options.output = &output_;
        options.errors = &errors_;
        return RunHeadless(options);
    }

    TempDir scripts_{"sniper-runner-scripts"};
    std::ostringstream output_;
    std::ostringstream errors_;
};

struct RunCase {
    const char* script;
    int exitCode;
    // Null means that stderr must stay empty.
    const char* errorsAfterPath;  // what stderr says after "<script path>"
    const char* output;
};

TEST_F(HeadlessRunnerTest, ExitsWithTheOutcomeAndSaysWhereTheScriptWentWrong) {
    const std::vector<RunCase> cases = {
        {"set GameData.Coins 7\nget GameData.Coins\nexpect GameData.Coins == 7\n", 0, nullptr, "GameData.Coins = 7\n"},
        {"set GameData.Coins 7\n# a comment\n\nexpect GameData.Coins == 5\nget GameData.Coins\n", 1,
         ":4: expected GameData.Coins == 5, actual 7\n", ""},
        {"get GameData.Coins\nframes 1\nexpect GameData.Coins <\n", 2,
         ":3: wrong number of arguments (expect NAME OP VALUE)\n", ""},
        {"get GameData.Coins\npress \"Main Menu/Canvas\n", 2, ":2: unterminated quoted string\n", ""},
        {"frames 1\nload Nowhere\n", 1, ":2: cannot load scene \"Nowhere\": ", ""},
        {"set GameData.Nope 1\n", 1, ":1: cannot set GameData.Nope to 1: no inspectable value named", ""},
        {"\xEF\xBB\xBFget ReadCSV.gunConfig.count\n", 0, nullptr, "ReadCSV.gunConfig.count = 10\n"},
        {"get BulletDemo.DV\n", 1, ":1: cannot read BulletDemo.DV: no BulletDemo is loaded", ""},
        {"get BulletDemo.computerScoreList[0]\n", 1, ":1: cannot read BulletDemo.computerScoreList[0]: no BulletDemo is loaded", ""},
        {"load Range\nget BulletDemo.computerScoreList[0]\n", 1, ":2: cannot read BulletDemo.computerScoreList[0]: index out of range", ""},
        {"key NoSuchKey\n", 2, ":1: unknown key NoSuchKey", ""},
    };
    for (const RunCase& c : cases) {
        const std::string path = WriteScript(c.script);
        EXPECT_EQ(RunFile(path), c.exitCode) << c.script;
        // rfind with position 0 tests for a prefix, so the cases may leave out the end of a
        // message. The output below is compared in full.
        if (c.errorsAfterPath) EXPECT_EQ(errors_.str().rfind(path + c.errorsAfterPath, 0), 0u) << errors_.str();
        else EXPECT_EQ(errors_.str(), "") << c.script;
        EXPECT_EQ(output_.str(), c.output) << c.script;
    }
}

TEST_F(HeadlessRunnerTest, AScriptThatCannotBeReadExitsTwo) {
    const std::string missing = scripts_.File("missing.txt");
    EXPECT_EQ(RunFile(missing), 2);
    EXPECT_EQ(errors_.str().rfind(missing + ": cannot read the script: ", 0), 0u) << errors_.str();
}

TEST_F(HeadlessRunnerTest, ADirectoryGivenAsTheScriptExitsTwo) {
    // A folder exists and so gets past a mere test for existence, hence its own message.
    EXPECT_EQ(RunFile(scripts_.Path().string()), 2);
    EXPECT_EQ(errors_.str(), scripts_.Path().string() + ": cannot read the script: not a regular file\n");
}

struct StartCase {
    const char* project;  // content/project.json; nothing for none
    const char* reason;   // after "the game cannot start: "
};

// Content without its menu, or with project settings that every scene would trip over.
TEST_F(HeadlessRunnerTest, AGameThatCannotStartExitsThreeWithTheReason) {
    // The first case has valid settings and so gets as far as the missing menu scene. The others
    // stop earlier, at the settings themselves.
    const std::vector<StartCase> cases = {
        {R"({"tags": [], "layers": []})", "cannot load scene \"Main Menu\": "},
        {nullptr, "project settings: "},
        {"{\"tags\": [", "project settings: "},
        {R"(["Untagged"])", "project settings: project.json: expected an object"},
        {R"({"tags": "Player"})", "project.json: \"tags\" must be a list of names"},
        {R"({"tags": [], "layers": [3]})", "project.json: an entry of \"layers\" is not a name"},
    };
    for (const StartCase& c : cases) {
        // A new folder for each case, so that no project.json of an earlier one remains. With a
        // null project the file is missing altogether.
        const TempDir content;
        if (c.project) std::ofstream(content.File("project.json")) << c.project;
        engine::AppPaths::SetContentDirectory(content.Path().string());
        EXPECT_EQ(Run("frames 1\n"), 3) << c.project;
        EXPECT_EQ(errors_.str().rfind(std::string("the game cannot start: ") + c.reason, 0), 0u) << errors_.str();
    }
}

TEST_F(HeadlessRunnerTest, EachRunReadsTheProfileOfItsDataDirectory) {
    // Neither set nor a passing expect prints anything, so the output is just the count of the
    // table's rows, ready to compare with the next run.
    ASSERT_EQ(Run("set GameData.Coins 7\nget ReadCSV.gunConfig.count\n"), 0) << errors_.str();
    const std::string firstTables = output_.str();

    const TempDir otherData;
    UseDataDirectory(otherData);
    EXPECT_EQ(Run("expect GameData.Coins != 7\nget ReadCSV.gunConfig.count\n"), 0) << errors_.str();
    EXPECT_EQ(output_.str(), firstTables);  // read afresh, not appended to the first run's rows

    // Back on the first profile the 7 must return, which shows that it was kept with that
    // directory and not lost to the run in between.
    UseDataDirectory(data_);
    EXPECT_EQ(Run("expect GameData.Coins == 7\n"), 0) << errors_.str();
}

// The player's settings of one run hold in the next from its first frame: a shot makes no tick
// once vibration was switched off, though nothing in the second run touched the setting.
TEST_F(HeadlessRunnerTest, ThePlayersSettingsActFromTheStartOfTheNextRun) {
    const std::string shot = "load Range\nframes 1\nfire -4 0.01195 100 \"Range/Targets/Target 100m/Body\"\n";
    // The first run proves that this shot does tick while vibration is on. Without that, the
    // silence expected in the second run could have another cause.
    ASSERT_EQ(Run(shot + "expect haptic \"selection\"\nset PlayerSettings.Vibration false\n"
                         "set PlayerSettings.AimSensitivity 60\n"),
              0)
        << errors_.str();
    EXPECT_EQ(Run("expect PlayerSettings.AimSensitivity == 60\n" + shot + "expect-none haptic \"selection\"\n"), 0)
        << errors_.str();
}

// What one run leaves in the shared wind and solver values, the next run in the process never sees.
TEST_F(HeadlessRunnerTest, EachRunStartsFromTheFirstWindAndSolverValues) {
    struct Case {
        const char* firstRun;
        const char* nextRun;
    };
    // Each first run sets a value different from the starting one, such as 9 against 2. Otherwise
    // a leftover could not be told from a fresh start.
    const Case cases[] = {
        {"set RoomManager.currentWindSpeed 5", "expect RoomManager.currentWindSpeed == 0"},
        {"set RoomManager.currentPointerDirection 40", "expect RoomManager.currentPointerDirection == 0"},
        {"set BulletDemo.ValueWind 9", "expect BulletDemo.ValueWind == 2"},
        {"set BulletDemo.g 3", "expect BulletDemo.g == 1"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Run(std::string(c.firstRun) + "\n"), 0) << c.firstRun << ": " << errors_.str();
        EXPECT_EQ(Run(std::string(c.nextRun) + "\n"), 0) << errors_.str();
    }
}

TEST_F(HeadlessRunnerTest, TheEndOfARunShutsTheGameDownAsOnQuit) {
    // The battle history is written when the menu's table loader is destroyed.
    const std::filesystem::path history = data_.Path() / "HistoryConfig.csv";
    // The file must be absent beforehand, or finding it later would prove nothing about the run.
    ASSERT_FALSE(std::filesystem::exists(history));
    EXPECT_EQ(Run("frames 1\n"), 0) << errors_.str();
    EXPECT_TRUE(std::filesystem::exists(history));

    // Removed so that the failing run has to write it anew.
    std::filesystem::remove(history);
    EXPECT_EQ(Run("expect GameData.Coins == -1\n"), 1);
    EXPECT_TRUE(std::filesystem::exists(history)) << "a failed check still quits the game properly";
}

TEST_F(HeadlessRunnerTest, TheShippedDemoRunsGreen) {
    // Runs the script that ships with the content, so a change to the game that breaks the demo
    // fails here.
    EXPECT_EQ(RunFile(engine::AppPaths::ContentDirectory() + "/scripts/demo.txt"), 0) << errors_.str();
    EXPECT_NE(output_.str().find("BulletDemo.DV = "), std::string::npos) << output_.str();
}

}  // namespace

// The menu reports its first load once per data directory: a second run on the same profile
// finds the mark and stays quiet; a run on another directory reports again.
TEST_F(HeadlessRunnerTest, TheFirstMenuLoadIsReportedOncePerDataDirectory) {
    const std::string reported = "frames 2\nexpect event \"UniMenuLoadSuccess\"\n";
    EXPECT_EQ(Run(reported), 0) << errors_.str();
    EXPECT_EQ(Run(reported), 1) << "the second run reported the first load again";
    // The exit code alone could come from some other failure; the event's name in the error shows
    // that this check was the one to fail.
    EXPECT_NE(errors_.str().find("UniMenuLoadSuccess"), std::string::npos) << errors_.str();
    const TempDir other("sniper-runner-other");
    UseDataDirectory(other);
    EXPECT_EQ(Run(reported), 0) << errors_.str();
    // Points the process back to the fixture's directory before the local one goes out of scope.
    UseDataDirectory(data_);
}
