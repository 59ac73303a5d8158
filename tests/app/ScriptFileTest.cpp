/*
 * Checks how a script file is read from disk and how its faults are reported. Each test builds a
 * path, often by writing exact bytes into a temporary directory, and passes it to the fixture's
 * Read, which returns the parsed script or nothing and leaves the report in errors_. The cases
 * cover sources that are refused outright, the byte order mark, and the escaping and cutting of
 * script text quoted in an error.
 */
#include "app/headless/ScriptFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/ScriptEcho.h"
#include "support/engine/TempDir.h"

namespace {

class ScriptFileTest : public testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = dir_.File(name);
        // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of
        // the statement, so the file is complete before it is read.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The script read from `path`; what was reported goes to errors_.
    std::optional<ParsedScript> Read(const std::string& path) {
        // Empties the report of an earlier read, so errors_ holds only what this call wrote.
        errors_.str("");
        return ScriptFile::Read(path, errors_);
    }

    TempDir dir_{"sniper-script-file"};
    std::ostringstream errors_;
};

struct UnreadableCase {
    const char* name;
    const char* reason;  // after "PATH: cannot read the script: "
};

// Something that is no script file: a directory, a device that never ends, a FIFO with no
// writer, a file far larger than any script.
class UnreadableScriptTest : public ScriptFileTest, public testing::WithParamInterface<UnreadableCase> {
protected:
    // Returns a path for the named kind and creates what it needs. "missing" falls through all the
    // branches, so its path names nothing.
    std::string Make(const std::string& kind) {
        if (kind == "directory") return dir_.Path().string();
        if (kind == "device") return "/dev/zero";
        const std::string path = dir_.File(kind);
        if (kind == "fifo") {
            // Opening a FIFO for reading normally waits for a writer, and none ever comes here.
            // The reader must refuse it without waiting, or the test would hang.
            EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }
        if (kind == "huge") {
            std::ofstream(path, std::ios::binary) << "frames 1\n";
            // One byte over the limit, 1048577 against 1048576. It starts with a valid command, so
            // only the size can be the reason for refusal.
            std::filesystem::resize_file(path, ScriptFile::kMaxBytes + 1);
        }
        return path;
    }
};

TEST_P(UnreadableScriptTest, IsRefusedWithTheReasonBeforeAnythingIsRead) {
    const std::string path = Make(GetParam().name);
    EXPECT_FALSE(Read(path));
    // Searching backwards from position 0 tests for a prefix, which leaves room for the system's
    // own text after "cannot open: ".
    EXPECT_EQ(errors_.str().rfind(path + ": cannot read the script: " + GetParam().reason, 0), 0u) << errors_.str();
}

INSTANTIATE_TEST_SUITE_P(Sources, UnreadableScriptTest,
                         testing::Values(UnreadableCase{"directory", "not a regular file"},
                                         UnreadableCase{"device", "not a regular file"},
                                         UnreadableCase{"fifo", "not a regular file"},
                                         UnreadableCase{"huge", "1048577 bytes, more than the 1048576 allowed"},
                                         UnreadableCase{"missing", "cannot open: "}),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

TEST_F(ScriptFileTest, AByteOrderMarkAtTheStartIsSkipped) {
    // The literal is split because a hex escape takes as many hex digits as follow, and the f of
    // "frames" would be one of them.
    const auto script = Read(Write("bom.txt", "\xEF\xBB\xBF" "frames 2\nframes 3\n"));
    ASSERT_TRUE(script) << errors_.str();
    ASSERT_EQ(script->commands.size(), 2u);
    EXPECT_EQ(std::get<script::Frames>(script->commands[0].action).count, 2);
}

TEST_F(ScriptFileTest, AByteOrderMarkElsewhereIsPartOfTheLine) {
    const std::string path = Write("late-bom.txt", "frames 1\n\xEF\xBB\xBF" "frames 2\n");
    EXPECT_FALSE(Read(path));
    EXPECT_EQ(errors_.str(), path + ":2: unknown command \xEF\xBB\xBF" "frames\n");
}

struct EchoCase {
    const char* name;
    std::string line;
    std::string reported;  // after "PATH:1: "
};

class EchoedScriptTextTest : public ScriptFileTest, public testing::WithParamInterface<EchoCase> {};

// What the error quotes of the script reaches the terminal escaped and cut, never raw.
TEST_P(EchoedScriptTextTest, IsEscapedAndCut) {
    const std::string path = Write("echo.txt", GetParam().line + "\n");
    EXPECT_FALSE(Read(path));
    EXPECT_EQ(errors_.str(), path + ":1: " + GetParam().reported + "\n");
}

const std::string kLongWord(5000, 'x');
// The limit applies to the quoted word and not to the whole message: in the LongKey case the list
// of key names still follows the dots in full.
const std::string kLongCut = std::string(script_echo::kMaxWordBytes, 'x') + "...";
// "é" is two bytes, and the cut would fall between them.
const std::string kSplitAccent = std::string(script_echo::kMaxWordBytes - 1, 'x') + "\xC3\xA9" + "tail";

INSTANTIATE_TEST_SUITE_P(
    Lines, EchoedScriptTextTest,
    testing::Values(
        EchoCase{"ControlBytes", "jump\x1b[31m\x07", "unknown command jump\\x1b[31m\\x07"},
        EchoCase{"Delete", "jump\x7f", "unknown command jump\\x7f"},
        EchoCase{"Utf8Kept", "springe\xC3\xA9", "unknown command springe\xC3\xA9"},
        EchoCase{"LongCommand", kLongWord, "unknown command " + kLongCut},
        EchoCase{"LongKey", "key " + kLongWord, "unknown key " + kLongCut +
                                                    " (A to Z, 0 to 9, F1 to F12, Space, Escape, Return, Tab, "
                                                    "Backspace, Left Shift, Up Arrow and the like)"},
        EchoCase{"NoCutInsideACharacter", kSplitAccent,
                 "unknown command " + std::string(script_echo::kMaxWordBytes - 1, 'x') + "..."}),
    [](const testing::TestParamInfo<EchoCase>& info) { return std::string(info.param.name); });

TEST(ScriptEchoTest, AMessageOfManyWordsIsCutAfterItsLimit) {
    std::string many;
    // Makes 10000 bytes out of four-letter words, so the length comes from their number and not
    // from one long word.
    for (int i = 0; i < 2000; ++i) many += "word ";
    const std::string shown = script_echo::Message(many);
    // The few extra bytes leave room for the dots added after the cut.
    EXPECT_LE(shown.size(), script_echo::kMaxMessageBytes + 8);
    EXPECT_TRUE(shown.ends_with("...")) << shown.substr(shown.size() - 20);
    EXPECT_EQ(shown.rfind("word word ", 0), 0u);
}

}  // namespace
