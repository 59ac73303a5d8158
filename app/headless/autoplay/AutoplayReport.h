#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/headless/autoplay/RateInterval.h"
#include "app/headless/autoplay/SeedList.h"

// The autoplay's measure of the campaign: one row per level, written as a CSV
//   level,skill,seeds,runs,wins,win_rate,win_low,win_high,mean_stars,mean_score
// (win_low and win_high the 95 % Wilson interval of the win rate) with its picture beside it
// (the same name with .svg for .csv). Reports merge: rows of separate levels join, and rows of
// one level played from other seeds pool into one.
class AutoplayReport {
public:
    struct Row {
        int level = 0;
        double skill = 0;
        SeedList seeds;
        int runs = 0;
        int wins = 0;
        double stars = 0;  // over all runs
        double score = 0;  // over all runs

        RateInterval WinRate() const { return RateInterval::Wilson(wins, runs); }
        double MeanStars() const { return runs > 0 ? stars / runs : 0; }
        double MeanScore() const { return runs > 0 ? score / runs : 0; }
    };

    // Rows, kept in level order. Add pools a row into the one of its level; false, with the
    // reason, when the two differ in skill or share a seed.
    bool Add(const Row& row, std::string& error);
    const std::vector<Row>& rows() const { return rows_; }
    bool Merge(const AutoplayReport& other, std::string& error);

    // Files. The CSV at `csvPath` and the picture beside it; false, with the reason, when either
    // cannot be written. Read takes back a CSV this wrote; none, with the file and line at fault.
    bool Write(const std::string& csvPath, std::string& error) const;
    static std::optional<AutoplayReport> Read(const std::string& csvPath, std::string& error);
    static std::string PicturePath(const std::string& csvPath);

    static constexpr const char* kHeader = "level,skill,seeds,runs,wins,win_rate,win_low,win_high,mean_stars,mean_score";

private:
    std::string Csv() const;

    std::vector<Row> rows_;
};
