#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/headless/autoplay/RateInterval.h"
#include "app/headless/autoplay/RunFootprint.h"
#include "app/headless/autoplay/SeedList.h"

// The course of career autoplays over game time, and their duels room by room:
// - the course, a row at the start, one per game hour and one at the end of each career, as a CSV
//     seed,hours,coins,diamonds,player_level,campaign_level,levels_played,duels,duel_wins,
//     wheel_spins,rifle,scope,room,rss_kb,objects,scenes,routines,popups,hand_overs,
//     history_rows,log_warnings,log_errors
//   so that a reader sees the player's progress and gear beside what the process holds;
// - the rooms, beside it as NAME-rooms.csv: a row per room and loadout the player duelled with,
//     room,rifle,scope,first_entries,seeds,duels,wins,draws,fails,win_rate,win_low,win_high,
//     fee,coins_per_duel
//   (first_entries: how many of the careers first entered the room with that loadout);
// - and a picture of both beside them as NAME.svg.
// Careers of other seeds merge into one report: their courses side by side, their rooms pooled.
class CareerReport {
public:
    struct Row {
        std::uint64_t seed = 0;
        double hours = 0;  // of game time
        int coins = 0;
        int diamonds = 0;
        int playerLevel = 0;
        int campaignLevel = 0;  // the highest level won, 0 before the first win
        int levelsPlayed = 0;   // attempts, the lost ones included
        int duels = 0;
        int duelWins = 0;
        int wheelSpins = 0;
        int rifle = 0;  // equipped
        int scope = 0;
        int room = 0;   // the room of the last duel, 0 before the first
        RunFootprint footprint;
        std::size_t logWarnings = 0;
        std::size_t logErrors = 0;
    };

    struct RoomRow {
        int room = 0;
        int rifle = 0;
        int scope = 0;
        int firstEntries = 0;
        SeedList seeds;
        int duels = 0;
        int wins = 0;
        int draws = 0;
        int fails = 0;
        int fee = 0;

        RateInterval WinRate() const { return RateInterval::Wilson(wins, duels); }
        double CoinsPerDuel() const { return duels > 0 ? static_cast<double>(fee) * (wins - fails) / duels : 0; }
    };

    // The course, in the order of the careers and of game time.
    void Add(const Row& row) { rows_.push_back(row); }
    const std::vector<Row>& rows() const { return rows_; }
    // One duel's result in its room with that loadout; `first` for the first duel there.
    void AddDuel(std::uint64_t seed, int room, int rifle, int scope, int fee, bool first, int wins, int draws, int fails);
    const std::vector<RoomRow>& rooms() const { return rooms_; }
    // Another report's careers; false, with the reason, when a seed is in both.
    bool Merge(const CareerReport& other, std::string& error);

    // Measures. The resident memory's growth a game hour, in kilobytes, from the first row at an
    // hour or later to the last, of the first career: the first hour fills caches and pools and
    // is left out. None without two such rows a while apart or without a memory reading.
    std::optional<double> MemoryGrowthPerHour() const;
    // The row at or after the first hour that the growth starts from; none when there is none.
    const Row* FirstRowAfterAnHour() const;

    // The files at `path`, its rooms and its picture; false, with the reason, when one cannot be
    // written. Read takes back what this wrote; none, with the file and line at fault.
    bool Write(const std::string& path, std::string& error) const;
    static std::optional<CareerReport> Read(const std::string& path, std::string& error);
    static std::string RoomsPath(const std::string& path);
    std::string Csv() const;

    static constexpr const char* kHeader =
        "seed,hours,coins,diamonds,player_level,campaign_level,levels_played,duels,duel_wins,wheel_spins,rifle,scope,room,"
        "rss_kb,objects,scenes,routines,popups,hand_overs,history_rows,log_warnings,log_errors";
    static constexpr const char* kRoomsHeader =
        "room,rifle,scope,first_entries,seeds,duels,wins,draws,fails,win_rate,win_low,win_high,fee,coins_per_duel";

private:
    std::string RoomsCsv() const;
    RoomRow& RoomOf(int room, int rifle, int scope, int fee);

    std::vector<Row> rows_;
    std::vector<RoomRow> rooms_;  // by room, then rifle, then scope
};
