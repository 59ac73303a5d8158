#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/headless/autoplay/AutoplayOptions.h"
#include "app/headless/autoplay/AutoplaySession.h"
#include "app/headless/autoplay/CampaignAutoplay.h"
#include "app/headless/autoplay/CareerAutoplay.h"
#include "app/headless/autoplay/DuelAttempt.h"
#include "app/headless/autoplay/GearPolicy.h"
#include "app/headless/autoplay/LogTally.h"
#include "app/headless/autoplay/MenuHands.h"
#include "app/headless/autoplay/PlayerModel.h"
#include "app/headless/autoplay/WheelHands.h"
#include "engine/system/Log.h"
#include "engine/core/WallClock.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/meta/arsenal/Loadout.h"
#include "ShippedGameTest.h"
#include "support/engine/TempDir.h"

namespace {

AutoplayOptions Career(const std::string& hours) {
    AutoplayOptions::Words words;
    words.mode = "career";
    words.hours = hours;
    words.seed = "7";
    std::string error;
    const auto options = AutoplayOptions::Read(words, error);
    EXPECT_TRUE(options) << error;
    return options.value_or(AutoplayOptions{});
}

// A store that grows with play grows between the rows; a little give for the menu's own
// changes (the history's rows filling the profile page up to its limit).
bool StaysBounded(std::size_t later, std::size_t early) { return later <= early + early / 20 + 2; }

// All the experience the player was ever credited or has pending: the levels climbed, what is
// stored toward the next, and what waits to be credited.
int TotalExperience() {
    int total = GameData::PlayerExperience() + GameData::PlayerExperienceStore();
    for (int level = 0; level < GameData::PlayerLevel(); ++level)
        total += ReadCSV::playerSetUpList[static_cast<std::size_t>(level)].LevelUp;
    return total;
}

class CareerAutoplayTest : public ShippedGameTest {};

// Three game hours of a new player's career: the campaign and the duels both move on, and from
// the first hour to the end neither the memory nor any store that play fills keeps growing.
TEST_F(CareerAutoplayTest, AFewGameHoursPlayOnWithMemoryAndStoresBounded) {
    const AutoplayOptions options = Career("3");
    const LogTally log;
    AutoplayGame game(options.seed);
    std::ostringstream errors;
    ASSERT_TRUE(game.Started(errors)) << errors.str();
    const Pve::LevelList* campaign = CampaignLevels(game.world(), errors);
    ASSERT_NE(campaign, nullptr) << errors.str();
    std::string error;
    const auto policy = GearPolicy::OfGame(game.world(), error);
    ASSERT_TRUE(policy) << error;
    CareerAutoplay career(game.world(), *campaign, *policy, options, log);
    ASSERT_TRUE(career.Play(error)) << error;

    const auto& rows = career.report().rows();
    ASSERT_EQ(rows.size(), 4u) << "the start, hours 1 and 2, and the end";
    EXPECT_LT(rows.front().hours, 0.01) << "the start: the menu's first frames";
    EXPECT_GE(rows.back().hours, 3);
    const CareerReport::Row& end = rows.back();
    EXPECT_GT(end.campaignLevel, 5) << "a player of one mil wins the first levels";
    EXPECT_GT(end.duels, 10);
    EXPECT_GT(end.duelWins, 0);
    EXPECT_GT(end.playerLevel, 0) << "the duels' experience is credited on the menu";

    // Every duel is in the rooms' table, under the loadout it was played with; each room was
    // first entered once.
    int tallied = 0;
    std::map<int, int> firstEntries;
    for (const CareerReport::RoomRow& room : career.report().rooms()) {
        tallied += room.duels;
        firstEntries[room.room] += room.firstEntries;
    }
    EXPECT_EQ(tallied, end.duels);
    for (const auto& [room, entries] : firstEntries) EXPECT_EQ(entries, 1) << "room " << room;

    const CareerReport::Row* hour = career.report().FirstRowAfterAnHour();
    ASSERT_NE(hour, nullptr);
    for (const CareerReport::Row* row = hour; row <= &rows.back(); ++row) {
        SCOPED_TRACE("at game hour " + std::to_string(row->hours));
        EXPECT_TRUE(StaysBounded(row->footprint.objects, hour->footprint.objects)) << row->footprint.objects;
        EXPECT_EQ(row->footprint.scenes, hour->footprint.scenes);
        EXPECT_TRUE(StaysBounded(row->footprint.routines, hour->footprint.routines)) << row->footprint.routines;
        EXPECT_TRUE(StaysBounded(row->footprint.popups, hour->footprint.popups)) << row->footprint.popups;
        EXPECT_LE(row->footprint.handOvers, 2u);
        EXPECT_LE(row->footprint.historyRows, ReadCSV::kHistoryLimit);
        EXPECT_EQ(row->logErrors, 0u);
    }
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer holds freed memory back in quarantine, so there memory says nothing.
    const auto growth = career.report().MemoryGrowthPerHour();
    ASSERT_TRUE(growth) << "/proc/self/statm is read";
    EXPECT_LT(*growth, 1024) << "kilobytes a game hour: a level's scene left behind each attempt is far more";
#endif
    EXPECT_EQ(log.errors(), 0u);
}

// The command: the summary, the log's tally and the pace on standard output, the course in the
// report, exit 0.
TEST_F(CareerAutoplayTest, TheCommandPrintsTheSummaryAndWritesTheReport) {
    const TempDir reports("sniper-career-report");
    AutoplayOptions options = Career("0.5");
    options.reportPath = reports.File("career.csv");
    std::ostringstream output;
    std::ostringstream errors;
    ASSERT_EQ(RunAutoplay(options, output, errors), 0) << errors.str();
    // It stops at the end of the round that passes half an hour, a few minutes of play later.
    double hours = 0;
    ASSERT_EQ(std::sscanf(output.str().c_str(), "career: %lf game hours: campaign won to level", &hours), 1) << output.str();
    EXPECT_GE(hours, 0.5);
    EXPECT_LT(hours, 0.65);
    EXPECT_NE(output.str().find("(first entry)"), std::string::npos) << "the rooms by loadout: " << output.str();
    EXPECT_NE(output.str().find("career: the log: 0 errors"), std::string::npos) << output.str();
    EXPECT_NE(output.str().find("game hours a CPU second"), std::string::npos) << output.str();

    std::ifstream report(options.reportPath);
    std::string line;
    ASSERT_TRUE(std::getline(report, line));
    EXPECT_EQ(line, CareerReport::kHeader);
    ASSERT_TRUE(std::getline(report, line));
    EXPECT_EQ(line.rfind("7,0.000,200,0,0,0,0,0,0,0,1,0,0,", 0), 0u) << "a new player, on its Kar98K and red dot: " << line;
    int rows = 1;
    while (std::getline(report, line)) ++rows;
    EXPECT_EQ(rows, 2) << "the start and the end of half an hour";
}

// The career's tally of the log counts every warning and error and keeps the first few lines.
TEST_F(CareerAutoplayTest, TheLogTallyCountsEveryErrorAndKeepsAFew) {
    const LogTally log;
    engine::Log::Error("the test's own error");
    engine::Log::Warning("the test's own warning");
    EXPECT_EQ(log.errors(), 1u);
    EXPECT_EQ(log.warnings(), 1u);
    ASSERT_EQ(log.keptLines().size(), 2u);
    EXPECT_EQ(log.keptLines()[0], "[error] the test's own error");
    for (std::size_t i = 0; i < 2 * LogTally::kKeptLines; ++i) engine::Log::Error("again");
    EXPECT_EQ(log.errors(), 1 + 2 * LogTally::kKeptLines);
    EXPECT_EQ(log.keptLines().size(), LogTally::kKeptLines + 1) << "a few lines are kept, however many come";
}

// A duel won through the menu pays its prize and its experience on Claim: the player reads the
// settlement before pressing, as a person does, not in the frame it opens.
TEST_F(CareerAutoplayTest, AWonDuelPaysThePrizeAndTheExperience) {
    AutoplayGame game(3);
    std::ostringstream errors;
    ASSERT_TRUE(game.Started(errors)) << errors.str();
    const PlayerModel marksman(0);
    MenuHands hands(game.world());
    hands.StepUntil([] { return false; }, 3);  // the menu starts: its first pending experience is set
    DuelAttempt attempt(game.world(), marksman);
    std::string error;
    const auto room = attempt.OpenRoom(1, error);
    ASSERT_TRUE(room) << error;
    GameData::SetCoins(room->startCoins);
    // Through the 6x, whose fine marks take the room's small holds to the mil.
    for (int scope = 1; scope <= 3; ++scope) Loadout::SetOwned(ArsenalKind::Scope, scope);
    Loadout::Equip(ArsenalKind::Scope, 3);
    const int experience = TotalExperience();
    const auto duel = attempt.Play(1, error);
    ASSERT_TRUE(duel) << error;
    ASSERT_EQ(duel->result, Pvp::ModeCtrl::GameResult::Win) << "a marksman of no error beats the rival";
    EXPECT_EQ(GameData::Coins(), 2 * room->startCoins);
    EXPECT_EQ(TotalExperience(), experience + duel->playerScore);
}

// The free wheel's spin of the day, once a day of the game clock: the first of the day is spun
// and paid, a second try the same day spins nothing, and past midnight the next day's is spun.
TEST_F(CareerAutoplayTest, TheFreeWheelIsSpunOnceADayOfTheGameClock) {
    AutoplayGame game(8);
    std::ostringstream errors;
    ASSERT_TRUE(game.Started(errors)) << errors.str();
    MenuHands hands(game.world());
    hands.StepUntil([] { return false; }, 3);
    engine::WallClock::Set(*engine::LocalDateTime::ParseIso("2026-01-05T23:59:00", engine::WallClock::DeviceOffset()));
    WheelHands wheel(hands);
    std::string error;
    bool spun = false;
    ASSERT_TRUE(wheel.SpinFreeWheel(spun, error)) << error;
    EXPECT_TRUE(spun);
    ASSERT_TRUE(wheel.SpinFreeWheel(spun, error)) << error;
    EXPECT_FALSE(spun) << "today's free spin is taken";
    hands.StepUntil([] { return engine::WallClock::Now().Date() > std::chrono::local_days(std::chrono::year{2026} / 1 / 5); },
                    120 * 60);
    ASSERT_TRUE(wheel.SpinFreeWheel(spun, error)) << error;
    EXPECT_TRUE(spun) << "a new day's";
    engine::WallClock::UseDevice();
}

}  // namespace
