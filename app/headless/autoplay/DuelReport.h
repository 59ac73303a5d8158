#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/headless/autoplay/RateInterval.h"
#include "app/headless/autoplay/SeedList.h"

// The autoplay's measure of the duel rooms: one row per room, written as a CSV
//   room,skill,rifle,scope,seeds,runs,wins,draws,fails,win_rate,win_low,win_high,draw_rate,
//   fail_rate,mean_player_score,mean_rival_score,fee,coins_per_duel
// (win_low and win_high the 95 % Wilson interval of the win rate; coins_per_duel what a duel
// earns on average: a win pays twice the fee, a draw gives it back) with its picture beside it.
// Reports merge as the campaign's do: rooms join, and a room's rows of other seeds pool.
class DuelReport {
public:
    struct Row {
        int room = 0;
        double skill = 0;
        int rifle = 0;
        int scope = 0;  // the best owned
        SeedList seeds;
        int runs = 0;
        int wins = 0;
        int draws = 0;
        int fails = 0;
        double playerScore = 0;  // over all duels
        double rivalScore = 0;
        int fee = 0;

        RateInterval WinRate() const { return RateInterval::Wilson(wins, runs); }
        double CoinsPerDuel() const { return runs > 0 ? static_cast<double>(fee) * (wins - fails) / runs : 0; }
    };

    // Rows, kept in room order. Add pools a row into the one of its room; false, with the reason,
    // when the two differ in skill, gear or fee, or share a seed.
    bool Add(const Row& row, std::string& error);
    const std::vector<Row>& rows() const { return rows_; }
    bool Merge(const DuelReport& other, std::string& error);

    bool Write(const std::string& csvPath, std::string& error) const;
    static std::optional<DuelReport> Read(const std::string& csvPath, std::string& error);

    static constexpr const char* kHeader =
        "room,skill,rifle,scope,seeds,runs,wins,draws,fails,win_rate,win_low,win_high,draw_rate,fail_rate,"
        "mean_player_score,mean_rival_score,fee,coins_per_duel";

private:
    std::string Csv() const;

    std::vector<Row> rows_;
};
