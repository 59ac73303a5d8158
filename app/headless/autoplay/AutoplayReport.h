#pragma once

#include <optional>
#include <string>
#include <vector>

// The autoplay's measure of the campaign: one row per level, written as a CSV
//   level,skill,runs,win_rate,mean_stars,mean_score
// with a picture of the win rate and the mean stars over the level number beside it (the same
// name with .svg for .csv). Reports of separate ranges of levels merge into one.
class AutoplayReport {
public:
    struct Row {
        int level = 0;
        double skill = 0;  // mils
        int runs = 0;
        double winRate = 0;  // 0 to 1
        double meanStars = 0;
        double meanScore = 0;
    };

    // Rows, kept in level order
    void Add(const Row& row);
    const std::vector<Row>& rows() const { return rows_; }
    // Takes in another report's rows; false, with the level, when both have a row for it.
    bool Merge(const AutoplayReport& other, std::string& error);

    // Files. The CSV at `csvPath` and the picture beside it; false, with the reason, when either
    // cannot be written. Read takes back a CSV this wrote; none, with the file and line at fault.
    bool Write(const std::string& csvPath, std::string& error) const;
    static std::optional<AutoplayReport> Read(const std::string& csvPath, std::string& error);
    static std::string PicturePath(const std::string& csvPath);

private:
    std::string Csv() const;

    std::vector<Row> rows_;
};
