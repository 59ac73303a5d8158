/*
 * Collects aim points into a JSON array through Add, which numbers them with a counter per level
 * and score; Write is independent of that state and saves whatever document it is given.
 */
#include "tools/pointgen/TargetPointsFile.h"

#include <fstream>

namespace pointgen {
namespace {

// The board's face lies this far in front of its origin.
constexpr double kBoardFace = -0.012;
constexpr const char* kLevelNames[] = {"LEVELONE", "LEVELTWO",  "LEVELTHREE", "LEVELFOUR",
                                       "LEVELFIVE", "LEVELSIX", "LEVELSEVEN"};

}  // namespace

void TargetPointsFile::Add(int level, int score, double x, double y) {
    // Counts before use, so numbering starts at #1. Neither index is checked: level must be 1 to 7
    // and score 0 to 10.
    const int n = ++countOf_[level][score];
    nlohmann::ordered_json point;
    point["name"] = "L" + std::to_string(level) + " " + std::to_string(score) + " #" + std::to_string(n);
    point["tag"] = "TargetPoint";
    point["position"] = {x, y, kBoardFace};
    nlohmann::ordered_json fields;
    fields["aidiffcuties"] = kLevelNames[level - 1];
    fields["thirdPersonScore"] = score;
    point["components"] = nlohmann::ordered_json::array({{{"ThirdPersonTargetPoint", fields}}});
    points_.push_back(std::move(point));
}

bool TargetPointsFile::Write(const std::string& path, const nlohmann::ordered_json& document) {
    std::ofstream out(path, std::ios::binary);
    out << document.dump(2) << "\n";
    // Flushing first brings out buffered write errors; a failed open also yields false.
    return static_cast<bool>(out.flush());
}

}  // namespace pointgen
