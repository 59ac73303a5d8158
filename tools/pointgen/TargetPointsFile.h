#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace pointgen {

// The aim points of a duel's rivals as content reads them: one object per point, named
// "L<level> <score> #<n>" (n counting that level's points of that score), tagged "TargetPoint".
class TargetPointsFile {
public:
    // Adds a point of rival level `level` (1 to 7) that scores `score`, at (x, y) on the board.
    void Add(int level, int score, double x, double y);
    const nlohmann::ordered_json& points() const { return points_; }

    // Writes `document` as the content files are laid out (two spaces, a final newline).
    static bool Write(const std::string& path, const nlohmann::ordered_json& document);

private:
    nlohmann::ordered_json points_ = nlohmann::ordered_json::array();
    int countOf_[8][11] = {};
};

}  // namespace pointgen
