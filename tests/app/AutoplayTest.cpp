/*
 * Follows the headless autoplay from its command line to its reports: words become options, the
 * options are played or merged into a CSV report with a picture beside it, and reports are read
 * back. Two tables of bad input, one of words and one of report files, each spoil something small
 * and check that the message says why. The tests of whole runs share a fixture that holds a report
 * folder and the two output streams, and they expect exit status 0 for a finished run and 2 for a
 * refused one. The bullet-in-flight test works below the command, on a single level attempt,
 * because it has to see the order of events within the level.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/autoplay/AutoplayOptions.h"
#include "app/headless/autoplay/AutoplayReport.h"
#include "app/headless/autoplay/AutoplaySession.h"
#include "app/headless/autoplay/CampaignAutoplay.h"
#include "app/headless/autoplay/LevelAttempt.h"
#include "app/headless/autoplay/PlayerModel.h"
#include "engine/system/TraceRecorder.h"
#include "game/data/LevelList.h"
#include "game/data/PveRecordManager.h"
#include "engine/system/AppPaths.h"
#include "ShippedGameTest.h"
#include "support/engine/FileText.h"
#include "support/engine/TempDir.h"

namespace {

// Moves on by one character after a match, not by the length of the part, so overlapping matches
// count too: "aa" is found twice in "aaa". The tags counted in the pictures cannot overlap, so for
// them this is a plain count.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// ---- The command line ----------------------------------------------------------------------

AutoplayOptions::Words Campaign() {
    // Sets just the mode and the report, which is enough for a campaign line to be accepted. A
    // test that starts from here and changes one word therefore knows which word caused the
    // refusal.
    AutoplayOptions::Words words;
    words.mode = "campaign";
    words.report = "report.csv";
    return words;
}

struct BadWordsCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing. Their auto&
    // parameter takes its type from this signature.
    void (*spoil)(AutoplayOptions::Words&);
    // A part of the message, not the whole of it, so the wording around it can change without
    // breaking the case.
    const char* reason;
};

class AutoplayOptionsTest : public testing::TestWithParam<BadWordsCase> {};

// Starts from a line that is accepted, lets the case spoil it, then expects both no options and a
// message holding the reason. The full message is printed on a mismatch, so a refusal for some
// other reason is easy to tell.
TEST_P(AutoplayOptionsTest, RefusesWithTheReason) {
    AutoplayOptions::Words words = Campaign();
    GetParam().spoil(words);
    std::string error;
    EXPECT_FALSE(AutoplayOptions::Read(words, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// A case that changes the mode also gives what that mode needs, such as a room for a duel or hours
// for a career, unless the lack of it is the point; otherwise the refusal could be for the missing
// word. An empty value is a different case from an absent one: an empty skill is refused, while a
// skill not given takes its default. The names become test names, so they must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Words, AutoplayOptionsTest,
    testing::Values(BadWordsCase{"unknown_mode", [](auto& w) { w.mode = "arena"; }, "takes campaign, merge, duel or career"},
                    BadWordsCase{"skill_not_a_number", [](auto& w) { w.skill = "good"; }, "--skill takes"},
                    BadWordsCase{"skill_negative", [](auto& w) { w.skill = "-1"; }, "--skill takes"},
                    BadWordsCase{"skill_not_finite", [](auto& w) { w.skill = "inf"; }, "--skill takes"},
                    BadWordsCase{"skill_empty", [](auto& w) { w.skill = ""; }, "--skill takes"},
                    BadWordsCase{"runs_zero", [](auto& w) { w.runs = "0"; }, "--runs takes"},
                    BadWordsCase{"runs_fractional", [](auto& w) { w.runs = "2.5"; }, "--runs takes"},
                    BadWordsCase{"levels_reversed", [](auto& w) { w.levels = "5-2"; }, "--levels takes"},
                    BadWordsCase{"levels_from_zero", [](auto& w) { w.levels = "0-2"; }, "--levels takes"},
                    BadWordsCase{"levels_one_number", [](auto& w) { w.levels = "3"; }, "--levels takes"},
                    BadWordsCase{"levels_empty", [](auto& w) { w.levels = ""; }, "--levels takes A-B"},
                    BadWordsCase{"no_report", [](auto& w) { w.report.reset(); }, "needs --report"},
                    BadWordsCase{"report_empty", [](auto& w) { w.report = ""; }, "--report needs a file"},
                    BadWordsCase{"parts_to_campaign", [](auto& w) { w.parts = {"a.csv"}; }, "takes no report files"},
                    BadWordsCase{"merge_without_parts", [](auto& w) { w.mode = "merge"; }, "needs the reports"},
                    BadWordsCase{"room_to_campaign", [](auto& w) { w.room = "1"; }, "--room is for --autoplay duel"},
                    BadWordsCase{"duel_without_room", [](auto& w) { w.mode = "duel"; }, "needs --room"},
                    BadWordsCase{"room_zero", [](auto& w) { w.mode = "duel", w.room = "0"; }, "--room takes"},
                    BadWordsCase{"room_past_five", [](auto& w) { w.mode = "duel", w.room = "6"; }, "--room takes"},
                    BadWordsCase{"parts_to_duel", [](auto& w) { w.mode = "duel", w.room = "2", w.parts = {"a.csv"}; },
                                 "duel takes no report files"},
                    // Each mode takes only the flags it uses.
                    BadWordsCase{"levels_to_duel", [](auto& w) { w.mode = "duel", w.room = "1", w.levels = "1-2"; },
                                 "--levels is for --autoplay campaign, not duel"},
                    BadWordsCase{"skill_to_merge", [](auto& w) { w.mode = "merge", w.parts = {"a.csv"}, w.skill = "1"; },
                                 "--skill is for --autoplay campaign, duel or career, not merge"},
                    BadWordsCase{"seed_to_merge", [](auto& w) { w.mode = "merge", w.parts = {"a.csv"}, w.seed = "4"; },
                                 "--seed is for --autoplay campaign, duel or career, not merge"},
                    BadWordsCase{"hours_to_campaign", [](auto& w) { w.hours = "2"; }, "--hours is for --autoplay career, not campaign"},
                    BadWordsCase{"runs_to_career", [](auto& w) { w.mode = "career", w.hours = "2", w.runs = "3"; },
                                 "--runs is for --autoplay campaign or duel, not career"},
                    BadWordsCase{"room_to_career", [](auto& w) { w.mode = "career", w.hours = "2", w.room = "3"; },
                                 "--room is for --autoplay duel, not career"},
                    BadWordsCase{"career_without_hours", [](auto& w) { w.mode = "career"; }, "--autoplay career needs --hours H"},
                    BadWordsCase{"hours_zero", [](auto& w) { w.mode = "career", w.hours = "0"; }, "--hours takes"},
                    BadWordsCase{"hours_not_finite", [](auto& w) { w.mode = "career", w.hours = "nan"; }, "--hours takes"},
                    BadWordsCase{"hours_past_most", [](auto& w) { w.mode = "career", w.hours = "10001"; }, "--hours takes"},
                    BadWordsCase{"seed_not_a_number", [](auto& w) { w.seed = "0x10"; }, "--seed takes"},
                    BadWordsCase{"rifle_to_campaign", [](auto& w) { w.rifle = "2"; }, "--rifle is for --autoplay duel, not campaign"},
                    BadWordsCase{"scope_to_career", [](auto& w) { w.mode = "career", w.hours = "2", w.scope = "1"; },
                                 "--scope is for --autoplay duel, not career"},
                    BadWordsCase{"rifle_past_nine", [](auto& w) { w.mode = "duel", w.room = "1", w.rifle = "10"; }, "--rifle takes"},
                    BadWordsCase{"scope_past_four", [](auto& w) { w.mode = "duel", w.room = "1", w.scope = "5"; }, "--scope takes"},
                    BadWordsCase{"scope_negative", [](auto& w) { w.mode = "duel", w.room = "1", w.scope = "-1"; }, "--scope takes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AutoplayOptionsRead, TakesTheDefaultsAndAGoodLine) {
    std::string error;
    // The words give no skill, runs or levels, so the values below are the ones Read fills in.
    const auto defaults = AutoplayOptions::Read(Campaign(), error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(defaults->skill, 1);
    EXPECT_EQ(defaults->runs, 20);
    EXPECT_EQ(defaults->firstLevel, 1);
    // With no levels given the end stays unset instead of being a number, so code that uses these
    // options has to handle a range with no last level.
    EXPECT_FALSE(defaults->lastLevel);

    AutoplayOptions::Words words = Campaign();
    words.skill = "0.3";
    words.runs = "200";
    words.levels = "26-50";
    const auto given = AutoplayOptions::Read(words, error);
    ASSERT_TRUE(given) << error;
    // An exact comparison of doubles, which holds as long as the text "0.3" is parsed to the same
    // nearest double as the literal.
    EXPECT_EQ(given->skill, 0.3);
    EXPECT_EQ(given->runs, 200);
    EXPECT_EQ(given->firstLevel, 26);
    EXPECT_EQ(given->lastLevel, 50);
}

TEST(AutoplayOptionsRead, ACareerTakesItsHoursSkillAndSeed) {
    AutoplayOptions::Words words;
    words.mode = "career";
    // Hours may be fractional, unlike runs, where "2.5" is refused in the table above.
    words.hours = "2.5";
    words.skill = "50";
    // The largest 64-bit unsigned value, 2 to the power 64 less 1. Reading the seed through a
    // signed integer or a double would lose it, so this pins the full range.
    words.seed = "18446744073709551615";
    std::string error;
    const auto career = AutoplayOptions::Read(words, error);
    ASSERT_TRUE(career) << error;
    EXPECT_EQ(career->mode, AutoplayOptions::Mode::Career);
    EXPECT_EQ(career->hours, 2.5);
    EXPECT_EQ(career->skill, 50);
    EXPECT_EQ(career->seed, 18446744073709551615ull);
    // No report was named and the line is still accepted: a career may run without one, while a
    // campaign may not.
    EXPECT_TRUE(career->reportPath.empty());
}

TEST(AutoplayOptionsRead, NamesAnAutoplayFlagGivenWithoutTheAutoplay) {
    AutoplayOptions::Words words;
    EXPECT_FALSE(AutoplayOptions::FirstFlagGiven(words));
    // An empty value still counts as a flag that was given. The check must ask whether the word is
    // present, not whether it has any text, or an empty --levels without --autoplay would go
    // unnoticed.
    words.levels = "";
    EXPECT_EQ(AutoplayOptions::FirstFlagGiven(words), "--levels");
}

TEST(AutoplayOptionsRead, ADuelTakesItsRoomAndNeedsNoReport) {
    AutoplayOptions::Words words;
    words.mode = "duel";
    words.room = "3";
    std::string error;
    const auto duel = AutoplayOptions::Read(words, error);
    ASSERT_TRUE(duel) << error;
    EXPECT_EQ(duel->mode, AutoplayOptions::Mode::Duel);
    EXPECT_EQ(duel->room, 3);
    EXPECT_TRUE(duel->reportPath.empty());
    EXPECT_EQ(duel->rifle, 1) << "a new profile's Kar98K";
    EXPECT_EQ(duel->scope, 0) << "and its red dot";
    // The same words are read again with the gear added, so the room is still 3 and only the rifle
    // and scope differ from the defaults checked above.
    words.rifle = "5";
    words.scope = "3";
    const auto equipped = AutoplayOptions::Read(words, error);
    ASSERT_TRUE(equipped) << error;
    EXPECT_EQ(equipped->rifle, 5);
    EXPECT_EQ(equipped->scope, 3);
}

// ---- Whole autoplays through the game -----------------------------------------------------

class CampaignAutoplayTest : public ShippedGameTest {
protected:

    // Plays a campaign range the way the command does, through Read and then RunAutoplay, and
    // returns the exit status. The defaults are kept small, three runs a level at skill 1, and the
    // seed is fixed so that the results repeat.
    int Play(const std::string& levels, const std::string& report, std::uint64_t seed = 5, const std::string& skill = "1",
             const std::string& runs = "3") {
        AutoplayOptions::Words words = Campaign();
        words.skill = skill;
        words.runs = runs;
        words.levels = levels;
        words.report = report;
        std::string error;
        auto options = AutoplayOptions::Read(words, error);
        EXPECT_TRUE(options) << error;
        // Set on the options after reading, since the seed is already a number here and needs no
        // trip through text.
        options->seed = seed;
        return RunAutoplay(*options, output_, errors_);
    }

    TempDir reports_{"sniper-autoplay-reports"};
    // Both streams gather text over all the plays of one test. A test that calls more than once
    // sees the earlier text as well, so it should search for its own message instead of comparing
    // the whole.
    std::ostringstream output_;
    std::ostringstream errors_;
};

TEST_F(CampaignAutoplayTest, PlaysTwoLevelsThroughTheGameIntoARowEach) {
    const std::string csv = reports_.File("two.csv");
    ASSERT_EQ(Play("1-2", csv), 0) << errors_.str();

    std::string error;
    const auto report = AutoplayReport::Read(csv, error);
    ASSERT_TRUE(report) << error;
    ASSERT_EQ(report->rows().size(), 2u);
    // Checks the order as well as the content: row 0 must be level 1 and row 1 level 2.
    for (int i = 0; i < 2; ++i) {
        const AutoplayReport::Row& row = report->rows()[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.level, 1 + i);
        EXPECT_EQ(row.runs, 3);
        EXPECT_EQ(row.skill, 1);
        EXPECT_GT(row.MeanScore(), 0) << "the first levels are won by an average player";
        // A win gives at most three stars and a loss none, so the mean cannot pass three times the
        // win rate. With 2 wins in 3 runs the rate is 2/3 and the mean is at most (3 + 3 + 0) / 3
        // = 2.
        EXPECT_LE(row.MeanStars(), 3 * row.WinRate().rate) << "stars come only with a win";
    }
    // The picture's path comes from the report's by changing the extension, so two.csv has two.svg
    // beside it.
    const std::string picture = FileText(AutoplayReport::PicturePath(csv));
    EXPECT_EQ(AutoplayReport::PicturePath(csv), reports_.File("two.svg"));
    EXPECT_NE(picture.find("<svg"), std::string::npos);
    EXPECT_EQ(Count(picture, "<polyline"), 2u) << "the win rate and the mean stars";
    // This count follows the number of levels played, two here, while the two lines above stay two
    // for a longer range.
    EXPECT_EQ(Count(picture, "<circle"), 2u) << "a dot for each level's win rate";
    EXPECT_NE(picture.find("seeds 5"), std::string::npos) << "the picture names its seeds";
    EXPECT_NE(output_.str().find("x real time"), std::string::npos);
}

// Both plays run in one process, so this also catches state that the first leaves behind for the
// second. The files are compared whole, which means neither the report nor the picture may hold
// its own file name, the time of day or the measured pace.
TEST_F(CampaignAutoplayTest, SameSeedSameReport) {
    const std::string first = reports_.File("first.csv");
    const std::string again = reports_.File("again.csv");
    ASSERT_EQ(Play("49-50", first), 0) << errors_.str();
    ASSERT_EQ(Play("49-50", again), 0) << errors_.str();
    EXPECT_EQ(FileText(first), FileText(again));
    EXPECT_EQ(FileText(AutoplayReport::PicturePath(first)), FileText(AutoplayReport::PicturePath(again)));
}

// Ranges played in separate processes merge into one report in level order.
TEST_F(CampaignAutoplayTest, RangesMergeInLevelOrderAndALevelTwiceIsRefused) {
    const std::string low = reports_.File("low.csv");
    const std::string high = reports_.File("high.csv");
    ASSERT_EQ(Play("1-1", low), 0) << errors_.str();
    ASSERT_EQ(Play("49-50", high), 0) << errors_.str();
    AutoplayOptions merge;
    merge.mode = AutoplayOptions::Mode::Merge;
    merge.reportPath = reports_.File("merged.csv");
    // Given in the wrong order on purpose, levels 49 and 50 before level 1, so that joining the
    // files as they come would fail the comparison below.
    merge.parts = {high, low};
    ASSERT_EQ(RunAutoplay(merge, output_, errors_), 0) << errors_.str();
    const std::string header = std::string(AutoplayReport::kHeader) + "\n";
    // Cuts off the header line, its newline included, and leaves the rows as raw text. The merged
    // file must then be one header followed by the very bytes of the parts' rows.
    const auto rows = [&](const std::string& path) { return FileText(path).substr(header.size()); };
    EXPECT_EQ(FileText(merge.reportPath), header + rows(low) + rows(high));

    // The same file twice repeats level 1 with seed 5, the default of Play. Counting those runs
    // twice would make the win rate look better founded than it is, so the merge is refused with
    // status 2.
    merge.parts = {low, low};
    EXPECT_EQ(RunAutoplay(merge, output_, errors_), 2);
    EXPECT_NE(errors_.str().find("level 1 is played from seed 5 in two of the reports"), std::string::npos) << errors_.str();
}

// Merge tells a report's kind by its header: a file of none of the three kinds is named.
TEST_F(CampaignAutoplayTest, MergeRefusesAFileThatIsNoReport) {
    const std::string stranger = reports_.File("stranger.csv");
    std::ofstream(stranger) << "name,score\nsomebody,3\n";
    AutoplayOptions merge;
    merge.mode = AutoplayOptions::Mode::Merge;
    merge.reportPath = reports_.File("merged.csv");
    merge.parts = {stranger};
    EXPECT_EQ(RunAutoplay(merge, output_, errors_), 2);
    EXPECT_NE(errors_.str().find(stranger + ":1: expected the header of a campaign, duel or career report"), std::string::npos)
        << errors_.str();
}

TEST_F(CampaignAutoplayTest, RefusesAReportItCannotWriteBeforePlaying) {
    // The folder does not exist, so the report cannot be created. The empty output below shows
    // that this is found out before any level is played, not after a long run whose results would
    // be lost.
    EXPECT_EQ(Play("1-1", reports_.File("missing-folder/report.csv")), 2);
    EXPECT_NE(errors_.str().find("cannot write the report"), std::string::npos) << errors_.str();
    EXPECT_EQ(output_.str(), "") << "nothing was played";
}

TEST_F(CampaignAutoplayTest, RefusesLevelsPastTheCampaign) {
    // Level 50 exists and 51 does not, and the whole range is refused instead of being cut to what
    // exists. Read accepts these words, so the refusal comes from RunAutoplay, which compares the
    // range with the campaign's levels.
    EXPECT_EQ(Play("50-51", reports_.File("past.csv")), 2);
    EXPECT_NE(errors_.str().find("the campaign has 50 levels"), std::string::npos) << errors_.str();
}

// The slowest player the skill's range allows takes over a minute a shot: level 1's ten shots
// still play to the settlement, a loss.
TEST_F(CampaignAutoplayTest, TheSlowestSkillPlaysALevelToItsEnd) {
    const std::string csv = reports_.File("slowest.csv");
    // One run is enough here, as the point is that the attempt ends by itself and is recorded with
    // status 0, not how often it is won.
    ASSERT_EQ(Play("1-1", csv, 5, "100", "1"), 0) << errors_.str();
    std::string error;
    const auto report = AutoplayReport::Read(csv, error);
    ASSERT_TRUE(report) << error;
    ASSERT_EQ(report->rows().size(), 1u);
    EXPECT_EQ(report->rows()[0].wins, 0) << "a player of skill 100 misses by metres";
}

// A time limit that runs out while the bullet flies: the player waits for it to land and its
// score to come in before leaving, so the level's scene never goes with a bullet in the air.
// Level 3's limit is cut, in a copy of the content, to just past the first shot's release.
TEST_F(CampaignAutoplayTest, ABulletInFlightAtTheTimeLimitLandsBeforeTheLevelIsLeft) {
    const TempDir content("sniper-autoplay-content");
    // The level is altered in a copy, so the shipped content that other tests read stays as it is.
    std::filesystem::copy(engine::AppPaths::ContentDirectory(), content.Path(), std::filesystem::copy_options::recursive);
    const std::string levels = content.File("levels/Campaign.json");
    nlohmann::json campaign = nlohmann::json::parse(FileText(levels));
    // Index 2 is level 3. If the level did not use its time limit, the shorter limit set below
    // would change nothing and the test would pass without testing it, so that is ruled out first.
    ASSERT_TRUE(campaign["levels"][2]["allowTimeLimit"].get<bool>());
    campaign["levels"][2]["timeLimit"] = 4;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the game loads it.
    std::ofstream(levels, std::ios::trunc) << campaign.dump();
    // Must come before the game is started below, which has to find the altered campaign in this
    // directory.
    engine::AppPaths::SetContentDirectory(content.Path().string());

    const engine::TraceRecorder traces;
    AutoplayGame game(2);
    std::ostringstream errors;
    ASSERT_TRUE(game.Started(errors)) << errors.str();
    const Pve::LevelList* list = CampaignLevels(game.world(), errors);
    ASSERT_NE(list, nullptr) << errors.str();
    // Opens level 3 directly, without playing levels 1 and 2 first.
    Pve::PveRecordManager::GetPveRecord(3)->Status = Pve::LevelStatus::Unlocked;
    const PlayerModel player(1);
    LevelAttempt attempt(game.world(), player);
    std::string error;
    ASSERT_TRUE(attempt.Play(*list->Level(3), error)) << error;
    const std::vector<std::string> bus = traces.Records("bus");
    // Exactly two records, a shot and then its hit. One would mean the level was left before the
    // bullet landed, and more would mean the player fired again after the limit.
    ASSERT_EQ(bus.size(), 2u) << "one shot, fired before the limit and scored after it";
    EXPECT_EQ(bus[0], "PlayerFire");
    // Asks whether the record begins with this name: rfind from position 0 can match only at the
    // start. What follows the name is left open.
    EXPECT_EQ(bus[1].rfind("PlayerBulletHit", 0), 0u) << bus[1];
    EXPECT_FALSE(traces.Contains("log", "no shot solver")) << "the level was left with the bullet in the air";
}

// The autoplay's duels are its own: the player's battle history and the services' files in the
// data directory are left as they were.
TEST_F(CampaignAutoplayTest, DuelsLeaveThePlayersDataDirectoryAlone) {
    const std::string history = data_.File("HistoryConfig.csv");
    // Starts with the UTF-8 byte order mark and has Chinese column names for the date, the
    // opponent, the score and the outcome. It is written in binary and compared whole afterwards,
    // so a duel added to it or a rewrite that dropped the mark would both show.
    const std::string playersDuels = "\xEF\xBB\xBF日期,对手名称,比分,胜负状态\n2026:5:1,Somebody,50:40,Win\n";
    std::ofstream(history, std::ios::binary) << playersDuels;
    AutoplayOptions::Words words;
    words.mode = "duel";
    words.room = "1";
    words.runs = "2";
    std::string error;
    const auto options = AutoplayOptions::Read(words, error);
    ASSERT_TRUE(options) << error;
    ASSERT_EQ(RunAutoplay(*options, output_, errors_), 0) << errors_.str();
    EXPECT_EQ(FileText(history), playersDuels);
    EXPECT_FALSE(std::filesystem::exists(data_.File("attribution-events.jsonl")));
    // The run may use another data directory while it plays, but the player's must be the current
    // one again once it returns.
    EXPECT_EQ(engine::AppPaths::DataDirectory(), data_.Path().string()) << "the player's data directory is put back";
}

// ---- Reading reports back ------------------------------------------------------------------

struct BadReportCase {
    const char* name;
    const char* text;
    // Begins with the number of the line at fault, because the test joins it to the path and a
    // colon. A reason of "2: a cell" is looked for as "bad.csv:2: a cell" at the end of the full
    // path.
    const char* reason;
};

class AutoplayReportReadTest : public testing::TestWithParam<BadReportCase> {};

TEST_P(AutoplayReportReadTest, NamesTheFileAndLine) {
    const TempDir folder("sniper-autoplay-read");
    const std::string path = folder.File("bad.csv");
    std::ofstream(path) << GetParam().text;
    std::string error;
    EXPECT_FALSE(AutoplayReport::Read(path, error));
    EXPECT_NE(error.find(path + ":" + GetParam().reason), std::string::npos) << error;
}

// A report is read only as a regular file of a sane size: not a device that never ends, not a
// runaway file.
TEST(AutoplayReportRead, RefusesADeviceAndARunawayFile) {
    std::string error;
    // Reading this device would never reach an end, so the kind of file has to be checked before
    // its content is read.
    EXPECT_FALSE(AutoplayReport::Read("/dev/zero", error));
    EXPECT_NE(error.find("cannot read /dev/zero: not a regular file"), std::string::npos) << error;

    const TempDir folder("sniper-autoplay-read");
    const std::string path = folder.File("huge.csv");
    // A correct header followed by 2 << 20 = 2,097,152 digits without a line break. With the
    // header in order, the size is what gets the file refused, as the word looked for below
    // confirms.
    std::ofstream(path) << AutoplayReport::kHeader << "\n" << std::string(2 << 20, '1');
    // Emptied so that the checks below can be met only by the message of the second read.
    error.clear();
    EXPECT_FALSE(AutoplayReport::Read(path, error));
    EXPECT_NE(error.find("cannot read " + path + ": "), std::string::npos) << error;
    EXPECT_NE(error.find("allowed"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, AutoplayReportReadTest,
    testing::Values(BadReportCase{"no_header", "1,1,5,3,3,1,0.4,1,3,70\n", "1: expected the header"},
                    BadReportCase{"short_row", "level,skill,seeds,runs,wins,win_rate,win_low,win_high,mean_stars,mean_score\n1,1,3\n",
                                  "2: expected 10"},
                    BadReportCase{"wins_past_runs",
                                  "level,skill,seeds,runs,wins,win_rate,win_low,win_high,mean_stars,mean_score\n"
                                  "1,1,5,3,4,1,0.4,1,3,70\n",
                                  "2: a cell"},
                    BadReportCase{"seeds_not_numbers",
                                  "level,skill,seeds,runs,wins,win_rate,win_low,win_high,mean_stars,mean_score\n"
                                  "1,1,5 x,3,3,1,0.4,1,3,70\n",
                                  "2: a cell"},
                    BadReportCase{"level_and_seed_twice",
                                  "level,skill,seeds,runs,wins,win_rate,win_low,win_high,mean_stars,mean_score\n"
                                  "1,1,5,3,3,1,0.4,1,3,70\n1,1,4 5,3,3,1,0.4,1,3,70\n",
                                  "3: level 1 is played from seed 5 in two"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
