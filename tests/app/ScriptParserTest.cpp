/*
 * Checks, by tables of sample lines, how script text becomes commands. ScriptTokenizer::Split cuts
 * a line into tokens that remember whether they were quoted. ScriptParser::Parse turns a whole
 * text either into commands that carry their line numbers or into one error with a line and a
 * reason, and ParseSeed reads a seed's number by itself. The rows share no state, so a row can be
 * added or moved without touching the others. Error rows match only a part of the message, so the
 * wording around that part may change.
 */
#include "app/headless/ScriptParser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/headless/ScriptTokenizer.h"

namespace {

using engine::TouchPhase;
using script::Action;

// The flag in an expected token tells whether it was quoted. The parser depends on it: frames 3 is
// a number, while frames "3" is refused.
struct TokenCase {
    const char* line;
    std::vector<ScriptToken> tokens;
};

// A # outside quotes ends the line even when glued to a word, so 3# glued gives just 3, while
// inside quotes it is plain text. Blanks inside quotes are kept, also at the end. An empty pair of
// quotes still gives a token, which is how a script can name an empty text.
TEST(ScriptTokenizerTest, SplitsWordsQuotesAndComments) {
    const std::vector<TokenCase> cases = {
        {"frames 3", {{"frames", false}, {"3", false}}},
        {"  \tframes\t 3  ", {{"frames", false}, {"3", false}}},
        {"# a comment", {}},
        {"", {}},
        {"frames 3 # three more", {{"frames", false}, {"3", false}}},
        {"frames 3# glued", {{"frames", false}, {"3", false}}},
        {"press \"Range/arms_sniper_01 \"", {{"press", false}, {"Range/arms_sniper_01 ", true}}},
        {"send \"a # not a comment\"", {{"send", false}, {"a # not a comment", true}}},
        {"expect-text X \"say \\\"hi\\\"\"", {{"expect-text", false}, {"X", false}, {"say \"hi\"", true}}},
        {"set X \"back\\\\slash\"", {{"set", false}, {"X", false}, {"back\\slash", true}}},
        {"set X \"\"", {{"set", false}, {"X", false}, {"", true}}},
    };
    for (const TokenCase& c : cases) {
        std::vector<ScriptToken> tokens;
        // Split answers with the error text and fills the tokens through its second argument, so
        // an empty answer means success.
        EXPECT_EQ(ScriptTokenizer::Split(c.line, tokens), "") << c.line;
        EXPECT_EQ(tokens, c.tokens) << c.line;
    }
}

// A backslash before the closing quote makes that quote part of the text, so the second row never
// ends its quote. Quotes must also stand apart from other words on both sides: ab"cd" and "ab"cd
// are both errors rather than one joined word.
TEST(ScriptTokenizerTest, RejectsBrokenQuoting) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"press \"Range/arms", "unterminated"},
        {"press \"Range/arms\\\"", "unterminated"},
        {"press \"ends in a backslash\\", "unterminated"},
        {"send \"bad \\n escape\"", "unknown escape \\n"},
        {"press ab\"cd\"", "quote inside a word"},
        {"press \"ab\"cd", "followed by a blank"},
    };
    for (const auto& [line, reason] : cases) {
        std::vector<ScriptToken> tokens;
        // A line that is wrongly accepted fails here too, because no reason can be found in an
        // empty answer.
        EXPECT_NE(ScriptTokenizer::Split(line, tokens).find(reason), std::string::npos) << line;
    }
}

struct GoodLine {
    const char* line;
    Action action;
};

// The form of a value picks its type: 300 is kept as an int, 0.5 as a float, false as a bool and a
// quoted text as a string. The word after expect picks the command: log and event followed by a
// quoted text give an ExpectTrace, while a field with a comparison and a value gives an Expect.
// expect-shown shares ExpectText with expect-text and differs only in its last flag.
TEST(ScriptParserTest, ReadsEveryCommand) {
    const std::vector<GoodLine> cases = {
        {"seed 18446744073709551615", script::Seed{18446744073709551615ull}},
        {"screen 1280 720.5", script::Screen{{1280, 720.5f}}},
        {"load \"Main Menu\"", script::Load{"Main Menu"}},
        {"unload Range", script::Unload{"Range"}},
        {"frames 0", script::Frames{0}},
        {"wait 0.25", script::Wait{0.25}},
        {"frame-rate 144", script::FrameRate{144}},
        {"pointer down 10 -20.5", script::Pointer{script::PointerAction::Down, {10, -20.5f}}},
        {"pointer up 1 2", script::Pointer{script::PointerAction::Up, {1, 2}}},
        {"pointer move 3 4", script::Pointer{script::PointerAction::Move, {3, 4}}},
        {"touch began 0 5 6", script::Touch{TouchPhase::Began, 0, {5, 6}}},
        {"touch moved 1 5 6", script::Touch{TouchPhase::Moved, 1, {5, 6}}},
        {"touch stationary 2 5 6", script::Touch{TouchPhase::Stationary, 2, {5, 6}}},
        {"touch ended 3 5 6", script::Touch{TouchPhase::Ended, 3, {5, 6}}},
        {"touch cancelled 4 5 6", script::Touch{TouchPhase::Canceled, 4, {5, 6}}},
        {"key R", script::Key{"R"}},
        {"key \"Left Shift\"", script::Key{"Left Shift"}},
        {"pad connect", script::Pad{script::PadAction::Connect}},
        {"pad disconnect", script::Pad{script::PadAction::Disconnect}},
        {"pad stick -1 0.5", script::Pad{script::PadAction::Stick, {-1, 0.5f}}},
        {"pad trigger 0.75", script::Pad{script::PadAction::Trigger, {0.75f, 0}}},
        {"pad button A", script::Pad{script::PadAction::Button, {0, 0}, "A"}},
        {"press \"Main Menu/Canvas/Play\"", script::Press{"Main Menu/Canvas/Play"}},
        {"send \"Open Shop\"", script::Send{"Open Shop"}},
        {"expect-text Menu/Coins \"200\"", script::ExpectText{"Menu/Coins", "200"}},
        {"expect-shown Menu/Play \"开始\"", script::ExpectText{"Menu/Play", "开始", true}},
        {"check-layout \"Store\"", script::CheckLayout{"Store"}},
        {"tree", script::Tree{}},
        {"get ReadCSV.gunConfig[3].VA", script::Get{"ReadCSV.gunConfig[3].VA"}},
        {"set GameData.Coins 300", script::Set{"GameData.Coins", 300}},
        {"set Time.timeScale 0.5", script::Set{"Time.timeScale", 0.5f}},
        {"set X:Probe.flag false", script::Set{"X:Probe.flag", false}},
        {"set X:Probe.label \"two words\"", script::Set{"X:Probe.label", std::string("two words")}},
        {"expect GameData.Coins >= -3", script::Expect{"GameData.Coins", CompareOp::GreaterEqual, -3}},
        {"expect BulletDemo.DV ~= 1e-2", script::Expect{"BulletDemo.DV", CompareOp::About, 0.01f}},
        {"expect \"A/b :T.f\" != \"x\"", script::Expect{"A/b :T.f", CompareOp::NotEqual, std::string("x")}},
        {"expect log \"Coins: 5\"", script::ExpectTrace{"log", "Coins: 5"}},
        {"expect event \"PVPWin3=3\"", script::ExpectTrace{"event", "PVPWin3=3"}},
        {"fire 0 1.5 200.8 \"Range/Targets/Target 200m\"", script::Fire{{0, 1.5f, 200.8f}, "Range/Targets/Target 200m"}},
    };
    for (const GoodLine& c : cases) {
        const ParsedScript script = ScriptParser::Parse(c.line);
        // The message is built only when the assertion fails, so the reason is read only when
        // there is an error to hold it.
        ASSERT_FALSE(script.error) << c.line << ": " << script.error->reason;
        ASSERT_EQ(script.commands.size(), 1u) << c.line;
        // The whole command is compared, its line number included, which is 1 because each text is
        // a single line.
        EXPECT_TRUE(script.commands[0] == (ScriptCommand{1, c.action})) << c.line;
    }
}

struct BadLine {
    const char* line;
    const char* reason;  // a part of the message
};

// Words are matched by exact case, so Frames and key r are unknown. A number must fill its whole
// token and fit its type: 3x is refused, 1e39 is beyond a float, and 99999999999 is beyond a
// 32-bit int and is not turned into a float instead. Ordering and ~= take numbers only, since text
// and flags can just be equal or not.
TEST(ScriptParserTest, RejectsBadLinesWithTheReason) {
    const std::vector<BadLine> cases = {
        {"jump 3", "unknown command jump"},
        {"\"frames\" 3", "unknown command \"frames\""},
        {"Frames 3", "unknown command Frames"},
        {"frames", "wrong number of arguments (frames N)"},
        {"frames 1 2", "wrong number of arguments (frames N)"},
        {"tree now", "wrong number of arguments (tree)"},
        {"expect GameData.Coins ==", "wrong number of arguments"},
        {"expect a == 1 2", "wrong number of arguments"},
        {"frames 1.5", "bad number 1.5 (expected a whole number)"},
        {"frames -1", "cannot be negative"},
        {"frames \"3\"", "bad number \"3\""},
        {"frames 3x", "bad number 3x"},
        {"seed -1", "bad number -1"},
        {"wait -0.5", "cannot be negative"},
        {"wait 1e300", "too long"},
        {"wait nan", "bad number nan"},
        {"frame-rate 0", "from 1 to 240"},
        {"frame-rate 241", "from 1 to 240"},
        {"frame-rate 59.94", "bad number 59.94 (expected a whole number)"},
        {"frame-rate", "wrong number of arguments (frame-rate N)"},
        {"screen 0 720", "must be positive"},
        {"screen 1280 1e39", "bad number 1e39"},
        {"pointer press 1 2", "unknown pointer action press"},
        {"pointer down 1 y", "bad number y"},
        {"touch begin 0 1 2", "unknown touch phase begin"},
        {"touch began 0.5 1 2", "bad number 0.5"},
        {"set GameData.Coins lots", "bad value lots"},
        {"set GameData.Coins 1.2.3", "bad number 1.2.3"},
        {"set GameData.Coins 99999999999", "bad number 99999999999"},
        {"expect GameData.Coins = 3", "unknown comparison ="},
        {"expect GameData.Name < \"b\"", "< compares numbers only"},
        {"expect Flag ~= true", "~= compares numbers only"},
        {"expect smell \"smoke\"", "unknown trace kind smell ("},
        {"expect log Coins", "expected a quoted text, found Coins"},
        {"send Open", "expected a quoted text"},
        {"expect-text Menu/Coins 200", "expected a quoted text"},
        {"check-layout Store", "expected a quoted text"},
        {"check-layout", "wrong number of arguments (check-layout \"SCREEN\")"},
        {"fire 0 0 x Range/T", "bad number x"},
        {"key NoSuchKey", "unknown key NoSuchKey ("},
        {"pad stick 1.5 0", "a stick's tilt is from -1 to 1 on each axis"},
        {"pad stick 1", "pad stick X Y"},
        {"pad trigger", "pad trigger PULL"},
        {"pad button", "pad button NAME"},
        {"pad trigger -0.1", "a trigger's pull is from 0 to 1"},
        {"pad button X", "unknown pad button X (A, B, Up, Down, Left, Right)"},
        {"pad connect now", "pad connect"},
        {"pad shake", "pad connect, disconnect, stick X Y, trigger PULL or button NAME; not shake"},
        {"key r", "unknown key r ("},
        {"key F13", "unknown key F13 ("},
        {"key \"Left  Shift\"", "unknown key Left  Shift ("},
    };
    for (const BadLine& c : cases) {
        const ParsedScript script = ScriptParser::Parse(c.line);
        // This has to stop the test on failure, as the next checks read through the error.
        ASSERT_TRUE(script.error) << c.line;
        EXPECT_EQ(script.error->line, 1) << c.line;
        EXPECT_NE(script.error->reason.find(c.reason), std::string::npos) << c.line << " -> " << script.error->reason;
        // A failed parse hands out no commands, so a caller cannot run part of a script by
        // mistake.
        EXPECT_TRUE(script.commands.empty()) << c.line;
    }
}

// A key whose name holds a blank must be quoted, or its second word would count as another
// argument.
TEST(ScriptParserTest, ReadsEveryKeyTheGameNames) {
    for (const char* line : {"key R", "key 0", "key F1", "key F12", "key Space", "key \"Left Shift\"",
                             "key \"Right Arrow\""}) {
        const ParsedScript script = ScriptParser::Parse(line);
        EXPECT_FALSE(script.error) << line << " -> " << script.error->reason;
    }
}

// An empty optional means that the text is refused.
struct SeedCase {
    const char* text;
    std::optional<std::uint64_t> seed;
};

// The command line's --seed reads its number by this too.
TEST(ScriptParserTest, ASeedIsAWholeNumberFromZeroToTheLargestOf64Bits) {
    // The largest seed is 2^64 - 1 = 18446744073709551615. One more must be refused and not wrap
    // round to 0, and -1 must not wrap to the largest. Signs, fractions, exponents and hexadecimal
    // are refused as well.
    const std::vector<SeedCase> cases = {
        {"0", 0},
        {"1", 1},
        {"18446744073709551615", 18446744073709551615u},
        {"18446744073709551616", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
    };
    for (const SeedCase& c : cases) {
        EXPECT_EQ(ScriptParser::ParseSeed(c.text), c.seed) << c.text;
        // With an empty text the script line would hold the command word alone, so there would be
        // no number to compare.
        if (*c.text) {
            // The seed command must accept just the texts that ParseSeed accepts, so that the two
            // ways to give a seed cannot drift apart.
            EXPECT_EQ(!ScriptParser::Parse(std::string("seed ") + c.text).error, c.seed.has_value()) << c.text;
        }
    }
}

TEST(ScriptParserTest, NumbersCommandsByTheirLineAndSkipsCommentsAndBlanks) {
    const ParsedScript script = ScriptParser::Parse("# tour\r\n\r\nframes 2\r\n   # indented comment\n\ttree\nget A");
    ASSERT_FALSE(script.error);
    const std::vector<ScriptCommand> expected = {
        {3, script::Frames{2}},
        {5, script::Tree{}},
        {6, script::Get{"A"}},
    };
    EXPECT_TRUE(script.commands == expected);
}

TEST(ScriptParserTest, AnErrorAnywhereRejectsTheWholeScript) {
    const ParsedScript script = ScriptParser::Parse("frames 1\nset GameData.Coins 5\n\nframes 1 # ok\nframes \"2\n");
    ASSERT_TRUE(script.error);
    EXPECT_EQ(script.error->line, 5);
    EXPECT_NE(script.error->reason.find("unterminated"), std::string::npos);
    EXPECT_TRUE(script.commands.empty());
}

}  // namespace
