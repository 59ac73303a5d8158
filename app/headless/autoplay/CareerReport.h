#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/headless/autoplay/RunFootprint.h"

// The course of a career autoplay over game time: one row at the start, one per game hour and
// one at the end, written as a CSV
//   hours,coins,diamonds,player_level,campaign_level,levels_played,duels,duel_wins,
//   rss_kb,objects,scenes,routines,popups,hand_overs,history_rows,log_warnings,log_errors
// so that a reader sees the player's progress beside what the process holds.
class CareerReport {
public:
    struct Row {
        double hours = 0;  // of game time
        int coins = 0;
        int diamonds = 0;
        int playerLevel = 0;
        int campaignLevel = 0;  // the highest level won, 0 before the first win
        int levelsPlayed = 0;   // attempts, the lost ones included
        int duels = 0;
        int duelWins = 0;
        RunFootprint footprint;
        std::size_t logWarnings = 0;
        std::size_t logErrors = 0;
    };

    // Rows, in the order of game time
    void Add(const Row& row) { rows_.push_back(row); }
    const std::vector<Row>& rows() const { return rows_; }

    // Measures. The resident memory's growth a game hour, in kilobytes, from the first row at an
    // hour or later to the last: the first hour fills caches and pools and is left out. None
    // without two such rows a while apart or without a memory reading.
    std::optional<double> MemoryGrowthPerHour() const;
    // The row at or after the first hour that the growth starts from; none when there is none.
    const Row* FirstRowAfterAnHour() const;

    // The CSV at `path`; false, with the reason, when it cannot be written.
    bool Write(const std::string& path, std::string& error) const;
    std::string Csv() const;

private:
    std::vector<Row> rows_;
};
