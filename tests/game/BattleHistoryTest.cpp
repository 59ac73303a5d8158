/*
 * Checks the duel history from the CSV file up to the menu that loads it. HistoryFile turns a list
 * of records into bytes and back, ReadCSV::historyList holds the list during a run, AddHistory
 * appends a duel to it, and PendingHistory keeps a settled list in the preferences until the file
 * has it. AddHistory writes to the file once the menu has read it. Much of the rest concerns what
 * must not be lost: hand-edited files, files that cannot be read in full, and paths occupied by
 * something other than a file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/prefs/KeyValueStore.h"
#include "engine/system/AppPaths.h"
#include "engine/text/TextEncoding.h"
#include "game/data/GameData.h"
#include "game/data/HistoryFile.h"
#include "game/data/PendingHistory.h"
#include "game/data/ReadCSV.h"
#include "game/shooting/GameManager.h"
#include "sdk/attribution/Attribution.h"
#include "engine/core/WallClock.h"
#include "support/game/GameWorldFixture.h"

namespace {

// Binary mode keeps the byte order mark and the line ends as they are on disk. A file that cannot
// be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The temporary stream closes at the end of the statement, so the bytes are on disk when the
// function returns.
void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class BattleHistoryTest : public GameWorldFixture {
protected:
    std::string HistoryPath() const { return data_.File(ReadCSV::kHistoryFile); }
    // Reads through the same function as the game, with its effects on the disk: a missing file is
    // created and an unreadable one is moved aside. Tests that compare raw bytes call ReadBytes
    // first or instead.
    std::vector<RecordConfig> ReadBack() const { return HistoryFile::Read(HistoryPath(), ReadCSV::kHistoryLimit).entries; }
    // The copies kept beside the history file.
    std::vector<std::filesystem::path> Backups() const {
        std::vector<std::filesystem::path> found;
        // Matches on the history file's name followed by ".bak-", so leftovers of the staging file
        // are not counted.
        for (const auto& entry : std::filesystem::directory_iterator(data_.Path()))
            if (entry.path().filename().string().starts_with(std::string(ReadCSV::kHistoryFile) + ".bak-"))
                found.push_back(entry.path());
        return found;
    }
    // Built directly as a member and not attached to an object; the tests use it for AddHistory
    // alone.
    GameManager manager_;
};

TEST_F(BattleHistoryTest, AWrittenHistoryReadsBackTheSameInOrder) {
    const std::vector<RecordConfig> entries = {
        {"2024:3:7", "Viper", "57:43", true}, {"2024:3:8", "王小明", "40:40", false}, {"2024:3:9", "Hawk", "12:50", false}};
    ASSERT_TRUE(HistoryFile::Write(HistoryPath(), entries));
    const std::string bytes = ReadBytes(HistoryPath());
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    // The win flag is spelled Win or Fail, rows end in a bare line feed, and the header has the
    // line to itself.
    EXPECT_EQ(bytes.substr(3), std::string(HistoryFile::kHeader) +
                                   "\n2024:3:7,Viper,57:43,Win\n2024:3:8,王小明,40:40,Fail\n2024:3:9,Hawk,12:50,Fail\n");
    const auto back = ReadBack();
    ASSERT_EQ(back.size(), 3u);
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].date, entries[i].date);
        EXPECT_EQ(back[i].name, entries[i].name);
        EXPECT_EQ(back[i].scores, entries[i].scores);
        EXPECT_EQ(back[i].isWin, entries[i].isWin);
    }
}

TEST_F(BattleHistoryTest, AnEmptyHistoryIsOnlyTheByteOrderMark) {
    ASSERT_TRUE(HistoryFile::Write(HistoryPath(), {}));
    // With no entries even the header is left out.
    EXPECT_EQ(ReadBytes(HistoryPath()), "\xEF\xBB\xBF");
    EXPECT_TRUE(ReadBack().empty());
}

TEST_F(BattleHistoryTest, AwkwardCellsSurviveTheRoundTrip) {
    // These cells need quoting: a comma with quotes, the three kinds of line break, and a first
    // cell starting with "#", which would otherwise read as a comment line. The last record is
    // empty but for its result, and must not be dropped as a blank row.
    const std::vector<RecordConfig> entries = {
        {"2024:1:1", "Smith, \"Ace\"", "1:0", true},
        {"2024:1:2", "two\nlines", "2:0", false},
        {"2024:1:3", "crlf\r\nand\rcr", "3:0", true},
        {"#2024:1:4", "# not a comment", "4:0", false},
        {"", "", "", false},
    };
    ASSERT_TRUE(HistoryFile::Write(HistoryPath(), entries));
    EXPECT_EQ(ReadBack(), entries);
}

TEST_F(BattleHistoryTest, FilesInEveryEncodingAreRead) {
    const std::string text = std::string(HistoryFile::kHeader) + "\n2023:12:1,张伟,30:20,Win\n";
    struct Case {
        engine::TextEncoding encoding;
        std::string bom;
    };
    // The marks containing zero bytes are given with their length, as a plain literal would end at
    // the first zero. The UTF-16 little-endian mark FF FE is also the start of the UTF-32 one, FF
    // FE 00 00, so a reader has to rule out the longer mark first. GB2312 has no mark and must be
    // recognised without one.
    const Case cases[] = {
        {engine::TextEncoding::Utf8, "\xEF\xBB\xBF"},
        {engine::TextEncoding::Utf16Le, std::string("\xFF\xFE", 2)},
        {engine::TextEncoding::Utf16Be, std::string("\xFE\xFF", 2)},
        {engine::TextEncoding::Utf32Le, std::string("\xFF\xFE\x00\x00", 4)},
        {engine::TextEncoding::Utf32Be, std::string("\x00\x00\xFE\xFF", 4)},
        {engine::TextEncoding::Gb2312, ""},  // as a spreadsheet on a Chinese system saves it
    };
    for (const Case& c : cases) {
        const auto encoded = engine::EncodeText(text, c.encoding);
        ASSERT_TRUE(encoded.has_value()) << engine::EncodingName(c.encoding);
        // The encoded text carries no mark of its own, so the case's mark is put in front of it.
        WriteBytes(HistoryPath(), c.bom + *encoded);
        const auto back = ReadBack();
        ASSERT_EQ(back.size(), 1u) << engine::EncodingName(c.encoding);
        EXPECT_EQ(back[0].name, "张伟") << engine::EncodingName(c.encoding);
        EXPECT_TRUE(back[0].isWin);
    }
}

TEST_F(BattleHistoryTest, ShortRowsAreSkippedAndOnlyTwentyAreRead) {
    std::string text = "\xEF\xBB\xBF" + std::string(HistoryFile::kHeader) + "\nbroken,row\n";
    for (int i = 0; i < 25; ++i) text += "2024:1:" + std::to_string(i + 1) + ",R" + std::to_string(i) + ",1:2,Fail\n";
    WriteBytes(HistoryPath(), text);
    const auto back = ReadBack();
    // Of the 25 full rows the first 20 are kept, R0 to R19. The broken row does not use up one of
    // the twenty.
    ASSERT_EQ(back.size(), 20u);
    EXPECT_EQ(back.front().name, "R0");
    EXPECT_EQ(back.back().name, "R19");
    EXPECT_TRUE(traces_.Contains("log", "line 2: fewer than four cells"));
}

TEST_F(BattleHistoryTest, AMissingFileIsCreatedEmpty) {
    EXPECT_TRUE(ReadBack().empty());
    EXPECT_TRUE(std::filesystem::exists(HistoryPath()));
}

TEST_F(BattleHistoryTest, AnUnwritableFolderIsLoggedAndTheOldFileStays) {
    ASSERT_TRUE(HistoryFile::Write(HistoryPath(), {{"2024:1:1", "Old", "1:0", true}}));
    // Write does not create the missing folder; it logs the failure and returns false, and the
    // caller has to look at the result.
    EXPECT_FALSE(HistoryFile::Write(data_.File("no-such-folder/HistoryConfig.csv"), {}));
    EXPECT_TRUE(traces_.Contains("log", "battle history: cannot write"));
    EXPECT_EQ(ReadBack().size(), 1u);
}

struct HandEditedFile {
    const char* name;
    std::string bytes;
};

void PrintTo(const HandEditedFile& file, std::ostream* out) { *out << file.name; }

// The cases are files from which a rewrite would lose something, since the entries read from them
// do not hold all that the bytes do.
class LossyHistoryTest : public BattleHistoryTest, public ::testing::WithParamInterface<HandEditedFile> {};

TEST_P(LossyHistoryTest, IsCopiedOnceBeforeItsFirstRewrite) {
    WriteBytes(HistoryPath(), GetParam().bytes);
    HistoryOnDisk onDisk = HistoryFile::Read(HistoryPath(), ReadCSV::kHistoryLimit);
    // A separate copy, so that the first Save gets exactly the list that was read and the later
    // ones a longer list.
    std::vector<RecordConfig> entries = onDisk.entries;

    HistoryFile::Save(HistoryPath(), entries, onDisk);
    EXPECT_EQ(ReadBytes(HistoryPath()), GetParam().bytes) << "an unchanged list rewrites nothing";
    EXPECT_TRUE(Backups().empty());

    entries.push_back({"2024:5:1", "New", "9:1", true});
    HistoryFile::Save(HistoryPath(), entries, onDisk);
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    // The copy has the bytes from before the rewrite, including those that no entry represents.
    EXPECT_EQ(ReadBytes(backups[0].string()), GetParam().bytes);
    EXPECT_EQ(ReadBack(), entries);

    entries.push_back({"2024:5:2", "Newer", "1:9", false});
    // The same onDisk goes into all three saves, as during one run of the game. Reading the file
    // anew here would hide a second copy, because the rewritten file reads without loss.
    HistoryFile::Save(HistoryPath(), entries, onDisk);
    EXPECT_EQ(Backups().size(), 1u) << "the file is the game's own after the first rewrite";
    EXPECT_EQ(ReadBack(), entries);
}

const std::string kHeaderLine = std::string(HistoryFile::kHeader) + "\n";

// In the short row the two cells "2024:1:2" and "Bo" make no entry, so a rewrite would drop them.
// In the last case the open quote swallows the rest of the file into one cell. The names have
// spaces and serve for printing; the tests themselves are numbered.
INSTANTIATE_TEST_SUITE_P(
    BattleHistory, LossyHistoryTest,
    ::testing::Values(
        // UTF-8 without a byte order mark but for one Latin-1 byte: read as GB2312, with replacements.
        HandEditedFile{"stray Latin-1 byte", kHeaderLine + "2024:1:1,张伟,3:1,Win\n2024:1:2,Jos\xE9,1:3,Fail\n"},
        HandEditedFile{"short row", "\xEF\xBB\xBF" + kHeaderLine + "2024:1:1,Ann,3:1,Win\n2024:1:2,Bo\n"},
        HandEditedFile{"quote that never closes", "\xEF\xBB\xBF" + kHeaderLine + "2024:1:1,\"Ann,3:1,Win\n"}));

TEST_F(BattleHistoryTest, TheGamesOwnFileIsRewrittenWithoutACopy) {
    const std::vector<RecordConfig> entries = {{"2024:1:1", "Old", "1:0", true}};
    ASSERT_TRUE(HistoryFile::Write(HistoryPath(), entries));
    HistoryOnDisk onDisk = HistoryFile::Read(HistoryPath(), ReadCSV::kHistoryLimit);
    // A file that reads back without loss asks for no copy, so the longer list replaces it
    // directly.
    EXPECT_FALSE(onDisk.keepCopyBeforeRewrite);
    const std::vector<RecordConfig> more = {entries[0], {"2024:1:2", "New", "0:1", false}};
    HistoryFile::Save(HistoryPath(), more, onDisk);
    EXPECT_EQ(ReadBack(), more);
    EXPECT_TRUE(Backups().empty());
}

TEST_F(BattleHistoryTest, AFileThatCannotBeCopiedIsNotRewritten) {
    WriteBytes(HistoryPath(), "\xEF\xBB\xBF" + kHeaderLine + "2024:1:1,Ann,3:1,Win\nshort\n");
    // The short row makes this reading ask for a copy before a rewrite. It has to be done while
    // the path is still an ordinary file.
    HistoryOnDisk onDisk = HistoryFile::Read(HistoryPath(), ReadCSV::kHistoryLimit);
    // Replaced during the run by something that cannot be copied.
    std::filesystem::remove(HistoryPath());
    ASSERT_EQ(::mkfifo(HistoryPath().c_str(), 0644), 0);
    HistoryFile::Save(HistoryPath(), {{"2024:5:1", "New", "9:1", true}}, onDisk);
    // The FIFO is still in place: when the copy fails, Save gives up the rewrite and leaves the
    // path as it found it.
    EXPECT_TRUE(std::filesystem::is_fifo(HistoryPath()));
    EXPECT_TRUE(traces_.Contains("log", "cannot keep a copy"));
}

struct UnreadablePath {
    const char* name;
    // Puts the unreadable thing at the given path. A plain function pointer is enough, as the
    // lambdas used for it capture nothing.
    void (*make)(const std::string& path);
};

void PrintTo(const UnreadablePath& kind, std::ostream* out) { *out << kind.name; }

class UnreadableHistoryTest : public BattleHistoryTest, public ::testing::WithParamInterface<UnreadablePath> {};

TEST_P(UnreadableHistoryTest, IsMovedAsideAndAFreshHistoryStarts) {
    GetParam().make(HistoryPath());
    EXPECT_TRUE(ReadBack().empty());
    EXPECT_TRUE(traces_.Contains("log", "and started a fresh history"));
    ASSERT_EQ(Backups().size(), 1u);
    // symlink_status looks at the path itself, so a link pointing to a regular file would not
    // pass.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(HistoryPath())));
    // The fresh file has no bytes at all, unlike an empty list put there by Write, which leaves
    // the three-byte mark.
    EXPECT_EQ(std::filesystem::file_size(HistoryPath()), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    BattleHistory, UnreadableHistoryTest,
    ::testing::Values(UnreadablePath{"larger than a mebibyte",
                                     [](const std::string& path) {
                                         // 1 << 20 is 1,048,576 bytes of filler; the mark and the
                                         // header on top of it take the file past one mebibyte.
                                         WriteBytes(path, "\xEF\xBB\xBF" + kHeaderLine +
                                                              std::string(std::size_t{1} << 20, 'x'));
                                     }},
                      UnreadablePath{"link to /dev/zero",
                                     [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
                      UnreadablePath{"FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }}));

TEST_F(BattleHistoryTest, TheTwentyFirstDuelDropsTheOldest) {
    // Rival0 to Rival20 are 21 duels. The list keeps the latest twenty, whereas reading a file
    // that is too long keeps its first twenty.
    for (int i = 0; i < 21; ++i) manager_.AddHistory("Rival" + std::to_string(i), 10, 20);
    ASSERT_EQ(ReadCSV::historyList.size(), 20u);
    EXPECT_EQ(ReadCSV::historyList.front().name, "Rival1");
    EXPECT_EQ(ReadCSV::historyList.back().name, "Rival20");
}

TEST_F(BattleHistoryTest, AnEntryHoldsTheDateTheRivalAndTheScores) {
    manager_.AddHistory("Falcon", 57, 43);
    const RecordConfig& entry = ReadCSV::historyList.back();
    EXPECT_EQ(entry.name, "Falcon");
    // The player's score comes first and the rival's second; 57 against 43 is a win.
    EXPECT_EQ(entry.scores, "57:43");
    EXPECT_TRUE(entry.isWin);
    // year:month:day without leading zeros
    const auto first = entry.date.find(':'), second = entry.date.rfind(':');
    // Fails if the date has fewer than two colons, since both searches would then give the same
    // position.
    ASSERT_NE(first, second);
    EXPECT_EQ(entry.date.substr(0, 2), "20");
    EXPECT_NE(entry.date[first + 1], '0');
    EXPECT_NE(entry.date[second + 1], '0');
}

// The date is the game's calendar day (Clock.now), as the wheels count days, and turns with it.
TEST_F(BattleHistoryTest, AnEntrysDateIsTheDayOfTheGamesClock) {
    // Ten seconds before midnight in a zone one hour ahead of UTC.
    engine::WallClock::Set(*engine::LocalDateTime::ParseIso("2031-02-05T23:59:50", std::chrono::minutes(60)));
    manager_.AddHistory("Late", 3, 1);
    EXPECT_EQ(ReadCSV::historyList.back().date, "2031:2:5");
    // 660 frames are eleven seconds at sixty a second, which takes the clock from 23:59:50 to just
    // past midnight.
    Frames(60 * 11);
    manager_.AddHistory("Early", 3, 1);
    EXPECT_EQ(ReadCSV::historyList.back().date, "2031:2:6");
}

TEST_F(BattleHistoryTest, ADrawIsAFailAndLeavesTheWinCounter) {
    manager_.AddHistory("Tie", 40, 40);
    EXPECT_FALSE(ReadCSV::historyList.back().isWin);
    // The index is the number of the next win, so it starts at 1 and a draw leaves it there.
    EXPECT_EQ(GameData::PlayerWinIndex(), 1);
    EXPECT_EQ(traces_.Count("event"), 0u);
}

TEST_F(BattleHistoryTest, WinMilestonesFallOnTheFirstThirdFifthAndTenthWin) {
    // Eleven wins go one past the last milestone, to show that the eleventh adds no event. The
    // index then stands at 12, the next win.
    for (int win = 1; win <= 11; ++win) manager_.AddHistory("R", 2, 1);
    EXPECT_EQ(traces_.Records("event"), (std::vector<std::string>{"PVPWin1 PVPWin1=1", "PVPWin3 PVPWin3=3", "PVPWin5 PVPWin5=5",
                                              "PVPWin10 PVPWin10=10"}));
    EXPECT_EQ(GameData::PlayerWinIndex(), 12);
}

TEST_F(BattleHistoryTest, TheMenuLeavesAnUnchangedHistoryFileAlone) {
    // A rewrite would lose the comment line and turn the CRLF line ends into line feeds, so any
    // write shows up in the comparison of bytes.
    const std::string handEdited = "\xEF\xBB\xBF# kept by hand\r\n" + kHeaderLine + "2024:1:1,Ann,3:1,Win\r\n";
    WriteBytes(HistoryPath(), handEdited);
    Load("Main Menu");
    ASSERT_EQ(ReadCSV::historyList.size(), 1u);
    // Shutting the world down takes the menu away, which is when it saves its history.
    world_->Shutdown();
    EXPECT_EQ(ReadBytes(HistoryPath()), handEdited);
}

TEST_F(BattleHistoryTest, TheMenuReadsTheHistoryAtStartAndWritesItWhenItGoes) {
    ASSERT_TRUE(HistoryFile::Write(HistoryPath(), {{"2024:1:1", "Before", "1:0", true}}));
    Load("Main Menu");
    ASSERT_EQ(ReadCSV::historyList.size(), 1u);
    // The list now differs from what the menu read, so this time there is something to write.
    manager_.AddHistory("During", 3, 5);
    world_->Shutdown();
    const auto back = ReadBack();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, "During");
}

// A duel written before any loader read the file would replace the duels the file holds.
TEST_F(BattleHistoryTest, ADuelWithoutALoaderLeavesTheFileAlone) {
    ASSERT_TRUE(HistoryFile::Write(HistoryPath(), {{"2024:1:1", "Before", "1:0", true}}));
    manager_.AddHistory("During", 3, 5);
    const auto back = ReadBack();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].name, "Before");
    EXPECT_TRUE(traces_.Contains("log", "no loader has read the history file"));
}

TEST_F(BattleHistoryTest, EachDuelReachesTheFileAtOnce) {
    Load("Main Menu");
    manager_.AddHistory("First", 3, 5);
    // No shutdown has happened yet, so the row can only come from the write made by AddHistory
    // itself.
    ASSERT_EQ(ReadBack().size(), 1u);
    manager_.AddHistory("Second", 6, 5);
    const auto back = ReadBack();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, "Second");
    EXPECT_TRUE(back[1].isWin);
}

// A settled duel is kept in the store with its payout until the file has its row; a game stopped
// before the file was written writes it as the next run's menu reads the history.
struct PendingCase {
    const char* name;
    std::vector<RecordConfig> onDisk;  // what the file held when the game stopped
};
void PrintTo(const PendingCase& c, std::ostream* out) { *out << c.name; }
class PendingHistoryTest : public BattleHistoryTest, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(PendingHistoryTest, TheSettledHistoryIsInTheFileOnceTheMenuHasReadItAndNothingWaits) {
    const std::vector<RecordConfig> settled = {{"2024:1:1", "Before", "1:0", true}, {"2024:1:2", "Paid", "9:3", true}};
    ASSERT_TRUE(HistoryFile::Write(HistoryPath(), GetParam().onDisk));
    // Keeps the whole settled list and not just the new row. That is why both cases can end with
    // the same two rows, without a duplicate where the file already had the second.
    PendingHistory::Keep(settled);
    Load("Main Menu");
    EXPECT_EQ(ReadBack(), settled);
    EXPECT_EQ(ReadCSV::historyList, settled);
    // The entry in the store goes once the file holds the list, so the next start has nothing left
    // to settle.
    EXPECT_FALSE(engine::Prefs::HasKey(PendingHistory::kKey));
    EXPECT_TRUE(traces_.Contains("log", "settled a duel it did not get to write"));
}

INSTANTIATE_TEST_SUITE_P(Moments, PendingHistoryTest,
                         ::testing::Values(PendingCase{"BeforeTheFileWasWritten", {{"2024:1:1", "Before", "1:0", true}}},
                                           PendingCase{"AfterTheFileWasWritten",
                                                       {{"2024:1:1", "Before", "1:0", true},
                                                        {"2024:1:2", "Paid", "9:3", true}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleHistoryTest, ADuelWrittenAtOnceLeavesNothingWaiting) {
    Load("Main Menu");
    manager_.AddHistory("First", 3, 5);
    EXPECT_EQ(ReadBack().size(), 1u);
    EXPECT_FALSE(engine::Prefs::HasKey(PendingHistory::kKey));
}

// A FIFO where the new file is staged used to hang the settlement on the open.
TEST_F(BattleHistoryTest, AFifoUnderTheStagingNameIsMovedAsideAndTheHistoryWritten) {
    // The new contents are staged under this name beside the history file, so the FIFO stands
    // right in the way of the write.
    const std::string staging = HistoryPath() + ".tmp";
    ASSERT_EQ(::mkfifo(staging.c_str(), 0644), 0);
    // The write runs in a child process, so that a hang ends the child and not the whole test run.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // After ten seconds the alarm signal kills the child, by its default action, if the write
        // is still blocked.
        alarm(10);
        // _exit skips the destructors and exit handlers copied from the parent, so the child does
        // not tear down the fixture. The result travels back as the exit code, 0 for a successful
        // write.
        _exit(HistoryFile::Write(HistoryPath(), {{"2024:1:1", "Ann", "3:1", true}}) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Death by a signal means that the alarm went off; a write that merely failed shows as exit
    // code 1 on the next line.
    ASSERT_FALSE(WIFSIGNALED(status)) << "the write hung on the FIFO";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The child's memory is gone, its traces included, so the parent judges by what is on disk.
    ASSERT_EQ(ReadBack().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(staging)));
    // The FIFO must still exist under a ".damaged-" name: it is renamed and not deleted.
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(data_.Path()))
        keptAside |= entry.is_fifo() && entry.path().filename().string().starts_with("HistoryConfig.csv.tmp.damaged-");
    EXPECT_TRUE(keptAside);
}

}  // namespace
