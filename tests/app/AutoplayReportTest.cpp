/*
 * Checks the figures and files that autoplay reports: attempt seeds, the Wilson interval around a
 * win rate, and the level, duel and career reports. The report tests build rows from small counts,
 * pool them and compare the totals with sums that can be worked by hand. Three of them also write
 * the pooled report to a temporary folder and read it back. Rows that must not pool are expected
 * to be refused with an error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "app/headless/autoplay/AutoplayReport.h"
#include "app/headless/autoplay/AutoplaySession.h"
#include "app/headless/autoplay/CareerReport.h"
#include "app/headless/autoplay/CsvCells.h"
#include "app/headless/autoplay/DuelReport.h"
#include "app/headless/autoplay/RateInterval.h"
#include "support/engine/FileText.h"
#include "support/engine/TempDir.h"

namespace {

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // Moves on by one character and not by the length of part, so overlapping matches count: "aa"
    // is found twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// ---- Seeds and intervals ---------------------------------------------------------------------

// Runs of eight neighbouring seeds over every level and two hundred runs draw eight times as many
// streams: seeds that differ in their low bits share no attempt.
TEST(AttemptSeed, NeighbouringSeedsShareNoAttempt) {
    // A set keeps equal values once, so a single collision among the 8 * 50 * 200 = 80,000
    // attempts leaves it smaller than the counter.
    std::set<std::uint64_t> streams;
    std::size_t attempts = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed)
        for (int level = 1; level <= 50; ++level)
            for (int run = 1; run <= 200; ++run) {
                streams.insert(AttemptSeed(seed, level, run));
                ++attempts;
            }
    EXPECT_EQ(streams.size(), attempts);
    EXPECT_NE(AttemptSeed(0, 0, 0), 0u) << "the zero seed is mixed too";
}

// The bounds are given to four decimals; the test's tolerance of 5e-5 is half a unit of the last
// one.
struct WilsonCase {
    int successes;
    int trials;
    double low;
    double high;
};

class WilsonTest : public testing::TestWithParam<WilsonCase> {};

TEST_P(WilsonTest, MatchesTheScoreIntervalAt95Percent) {
    const WilsonCase& c = GetParam();
    const RateInterval interval = RateInterval::Wilson(c.successes, c.trials);
    // The rate is the plain share, not the middle of the interval: for 7 of 10 it is 0.7, while
    // the bounds 0.3968 and 0.8922 centre on 0.6445.
    EXPECT_NEAR(interval.rate, static_cast<double>(c.successes) / c.trials, 1e-12);
    EXPECT_NEAR(interval.low, c.low, 5e-5);
    EXPECT_NEAR(interval.high, c.high, 5e-5);
}

// Worked values of the Wilson interval (z = 1.96): at the ends it stays inside 0 and 1 and is
// not empty.
INSTANTIATE_TEST_SUITE_P(Rates, WilsonTest,
                         testing::Values(WilsonCase{400, 800, 0.4654, 0.5346}, WilsonCase{800, 800, 0.9952, 1.0},
                                         WilsonCase{0, 800, 0.0, 0.0048}, WilsonCase{7, 10, 0.3968, 0.8922},
                                         WilsonCase{1, 1, 0.2065, 1.0}));

// With no trials the share would be 0 / 0; the interval must then be the whole range from 0 to 1.
TEST(RateIntervalWilson, NoTrialsKnowNothing) {
    const RateInterval none = RateInterval::Wilson(0, 0);
    EXPECT_EQ(none.low, 0);
    EXPECT_EQ(none.high, 1);
}

// ---- Pooling reports of several seeds ---------------------------------------------------------

AutoplayReport::Row LevelRow(int level, std::uint64_t seed, int runs, int wins) {
    AutoplayReport::Row row;
    row.level = level;
    row.skill = 1;
    row.seeds = SeedList(seed);
    row.runs = runs;
    row.wins = wins;
    // Stars and score are fixed multiples of wins and runs, so a pooled mean can be worked by
    // hand.
    row.stars = 2.0 * wins;
    row.score = 30.0 * runs;
    return row;
}

TEST(AutoplayReportPool, RowsOfOtherSeedsPoolAndTheFileSaysSo) {
    AutoplayReport report;
    std::string error;
    ASSERT_TRUE(report.Add(LevelRow(3, 11, 200, 150), error)) << error;
    ASSERT_TRUE(report.Add(LevelRow(3, 12, 200, 110), error)) << error;
    // Added after level 3 but expected before it: the pooled level 3 is read from index 1 below.
    ASSERT_TRUE(report.Add(LevelRow(1, 11, 200, 200), error)) << error;
    ASSERT_EQ(report.rows().size(), 2u);
    const AutoplayReport::Row& pooled = report.rows()[1];
    EXPECT_EQ(pooled.level, 3);
    EXPECT_EQ(pooled.runs, 400);
    EXPECT_EQ(pooled.wins, 260);
    EXPECT_EQ(pooled.seeds.Text(), "11 12");
    // 150 + 110 wins at 2 stars each make 520 stars over 400 runs, a mean of 1.3.
    EXPECT_DOUBLE_EQ(pooled.MeanStars(), 2.0 * 260 / 400);

    const TempDir folder("sniper-report-pool");
    const std::string path = folder.File("pooled.csv");
    ASSERT_TRUE(report.Write(path, error)) << error;
    const RateInterval interval = RateInterval::Wilson(260, 400);
    // The cells run level, skill, seeds, runs, wins, the rate 260 / 400 and the interval's two
    // ends. Both seeds share one cell, separated by a space.
    EXPECT_NE(FileText(path).find("3,1,11 12,400,260,0.6500," + CsvCells::Number("%.4f", interval.low) + "," + CsvCells::Number("%.4f", interval.high)),
              std::string::npos)
        << FileText(path);
    const auto again = AutoplayReport::Read(path, error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->rows()[1].wins, 260);
    const std::string picture = FileText(AutoplayReport::PicturePath(path));
    EXPECT_NE(picture.find("seeds 11"), std::string::npos);
    // A bar for each level's interval, under a dot for its rate.
    EXPECT_EQ(Occurrences(picture, "stroke-width=\"3.0\""), 2u);
    EXPECT_EQ(Occurrences(picture, "<circle"), 2u);
}

TEST(AutoplayReportPool, TheSameSeedTwiceOrAnotherSkillIsRefused) {
    AutoplayReport report;
    std::string error;
    ASSERT_TRUE(report.Add(LevelRow(2, 11, 10, 5), error));
    EXPECT_FALSE(report.Add(LevelRow(2, 11, 10, 5), error));
    EXPECT_NE(error.find("level 2 is played from seed 11 in two of the reports"), std::string::npos) << error;
    // Seed 13 is new to the report, so the differing skill is the only ground left for a refusal.
    AutoplayReport::Row expert = LevelRow(2, 13, 10, 9);
    expert.skill = 0.3;
    EXPECT_FALSE(report.Add(expert, error));
    EXPECT_NE(error.find("two skills"), std::string::npos) << error;
    EXPECT_EQ(report.rows()[0].runs, 10) << "a refused row changes nothing";
}

DuelReport::Row RoomRow(int room, std::uint64_t seed, int wins, int draws, int fails) {
    DuelReport::Row row;
    row.room = room;
    row.skill = 1;
    row.rifle = 2;
    row.scope = 1;
    row.seeds = SeedList(seed);
    row.runs = wins + draws + fails;
    row.wins = wins;
    row.draws = draws;
    row.fails = fails;
    row.fee = 500;
    return row;
}

TEST(DuelReportPool, RoomsPoolAndWriteWhatADuelEarns) {
    DuelReport report;
    std::string error;
    ASSERT_TRUE(report.Add(RoomRow(2, 1, 120, 20, 60), error)) << error;
    ASSERT_TRUE(report.Add(RoomRow(2, 2, 100, 30, 70), error)) << error;
    EXPECT_FALSE(report.Add(RoomRow(2, 2, 1, 0, 0), error));
    // Seed 3 is new to the room, so only the other rifle can cause the refusal.
    DuelReport::Row otherGear = RoomRow(2, 3, 1, 0, 0);
    otherGear.rifle = 4;
    EXPECT_FALSE(report.Add(otherGear, error)) << "a room's rows pool only with the same loadout";
    ASSERT_EQ(report.rows().size(), 1u);
    const DuelReport::Row& room = report.rows()[0];
    EXPECT_EQ(room.runs, 400);
    // A win earns the fee, a draw nothing, a loss costs the fee: (220 - 130) / 400 of 500.
    EXPECT_DOUBLE_EQ(room.CoinsPerDuel(), 500.0 * 90 / 400);

    const TempDir folder("sniper-duel-pool");
    const std::string path = folder.File("duel.csv");
    ASSERT_TRUE(report.Write(path, error)) << error;
    const auto again = DuelReport::Read(path, error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->rows()[0].wins, 220);
    EXPECT_EQ(again->rows()[0].seeds.Text(), "1 2");
    // The mean is 500 * 90 / 400 = 112.5 coins; the picture's label shows it as +112, without the
    // half.
    EXPECT_NE(FileText(AutoplayReport::PicturePath(path)).find("+112 coins a duel"), std::string::npos);
}

TEST(CareerReportPool, CareersOfOtherSeedsMergeAndTheirRoomsPool) {
    CareerReport first, second;
    CareerReport::Row row;
    row.seed = 1;
    first.Add(row);
    // The room with fee 100 gets two duels from seed 1 and one from seed 2, and two of those three
    // calls pass true. Merged, that makes 3 duels and 2 first entries. The room with fee 500 comes
    // from the second career alone.
    first.AddDuel(1, 1, 1, 0, 100, true, 1, 0, 0);
    first.AddDuel(1, 1, 1, 0, 100, false, 0, 0, 1);
    row.seed = 2;
    second.Add(row);
    second.AddDuel(2, 1, 1, 0, 100, true, 1, 0, 0);
    second.AddDuel(2, 2, 2, 1, 500, true, 0, 1, 0);
    std::string error;
    ASSERT_TRUE(first.Merge(second, error)) << error;
    ASSERT_EQ(first.rooms().size(), 2u);
    EXPECT_EQ(first.rooms()[0].duels, 3);
    EXPECT_EQ(first.rooms()[0].firstEntries, 2);
    EXPECT_EQ(first.rooms()[0].seeds.Text(), "1 2");
    // Seed 2 came in with the first merge, so merging the same report again must be refused.
    EXPECT_FALSE(first.Merge(second, error)) << "the same career twice";
    EXPECT_NE(error.find("seed 2"), std::string::npos) << error;

    const TempDir folder("sniper-career-pool");
    const std::string path = folder.File("career.csv");
    ASSERT_TRUE(first.Write(path, error)) << error;
    // One path serves for writing and reading, and the rooms come back along with the careers.
    const auto again = CareerReport::Read(path, error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->rows().size(), 2u);
    EXPECT_EQ(again->rooms().size(), 2u);
    EXPECT_EQ(again->rooms()[1].fee, 500);
    EXPECT_EQ(CareerReport::RoomsPath(path), folder.File("career-rooms.csv"));
}

}  // namespace
