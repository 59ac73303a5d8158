#include "tools/pointgen/DuelTargetPoints.h"

#include <cmath>
#include <numbers>

#include "tools/pointgen/TargetPointsFile.h"

namespace pointgen {
namespace {

// How many of a level's points land in the 10, 9, 8 and 7 rings: a better rival, more tens.
struct LevelSpread {
    int level;
    int rings[4];
};
constexpr LevelSpread kSpreads[] = {
    {2, {6, 4, 2, 1}}, {3, {7, 4, 1, 0}}, {4, {8, 3, 1, 0}},
    {5, {9, 3, 0, 0}}, {6, {10, 2, 0, 0}}, {7, {11, 1, 0, 0}},
};

double Millimetres(double metres) { return std::round(metres * 1000.0) / 1000.0; }

}  // namespace

// Each level's points turn by the golden angle from a start of its own, so no two levels stack
// their points on one line; the tens alternate between the ring's middle and its edge.
nlohmann::ordered_json DuelTarget() {
    const double goldenAngle = std::numbers::pi * (3.0 - std::sqrt(5.0));
    constexpr double kRingRadius[] = {0.15, 0.25, 0.35};  // the 9, 8 and 7 rings' middles
    TargetPointsFile file;
    for (const LevelSpread& spread : kSpreads) {
        const double start = 1.5 + 0.9 * spread.level;
        int index = 0;
        for (int ring = 0; ring < 4; ++ring)
            for (int n = 0; n < spread.rings[ring]; ++n, ++index) {
                const double radius = ring == 0 ? (n % 2 == 0 ? 0.03 : 0.08) : kRingRadius[ring - 1];
                const double angle = start + index * goldenAngle;
                file.Add(spread.level, 10 - ring, Millimetres(radius * std::cos(angle)),
                         Millimetres(radius * std::sin(angle)));
            }
    }
    nlohmann::ordered_json target;
    target["name"] = "DuelTarget";
    target["components"] = nlohmann::ordered_json::array({{{"ThirdPersonTargetControl", {{"bulletTrace", "BulletHole"}}}}});
    nlohmann::ordered_json board;
    board["name"] = "Board";
    board["template"] = "RingTarget";
    nlohmann::ordered_json points;
    points["name"] = "Points";
    points["children"] = file.points();
    target["children"] = nlohmann::ordered_json::array({board, points});
    return target;
}

}  // namespace pointgen
