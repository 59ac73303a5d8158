#include "app/headless/autoplay/PlayerModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/system/Random.h"

namespace {

// Per unit of skill.
constexpr double kHandPixelsPerSkill = 3.0;
constexpr double kTremorPixelsPerSkill = 0.5;
constexpr double kReactionSeconds = 0.15;
constexpr double kReactionSecondsPerSkill = 0.15;
constexpr double kArrowDegreesPerSkill = 8.0;
constexpr double kDistanceSharePerSkill = 0.08;
constexpr double kHoldSharePerSkill = 0.10;
constexpr double kPatrolSpeedSharePerSkill = 0.25;

// A finger settles on what it sees within about 1.5 of its own spread; never finer than a pixel and a half.
constexpr double kSteadyShareOfHand = 1.5;
constexpr double kSteadiestPixels = 1.5;
// A judged distance is said in round numbers.
constexpr float kJudgedMetres = 5;
// The pace: a drag's time grows with the log of its length (Fitts), the reading with the marks counted.
constexpr double kDragSeconds = 0.15;
constexpr double kDragSecondsPerDoubling = 0.1;
constexpr double kDragPixelsScale = 4;
constexpr double kReadingSeconds = 0.6;
constexpr double kReadingSecondsPerMark = 0.1;
constexpr double kSlownessPerSkill = 0.5;

}  // namespace

double PlayerModel::HandPixels() const { return kHandPixelsPerSkill * skill_; }

double PlayerModel::TremorPixels() const { return kTremorPixelsPerSkill * skill_; }

double PlayerModel::SteadyPixels() const { return std::max(kSteadiestPixels, kSteadyShareOfHand * HandPixels()); }

engine::Vector2 PlayerModel::DragMiss() const {
    const double across = Normal(HandPixels());
    const double up = Normal(HandPixels());
    return {static_cast<float>(across), static_cast<float>(up)};
}

double PlayerModel::ReactionSeconds() const { return kReactionSeconds + kReactionSecondsPerSkill * skill_; }

double PlayerModel::DragSeconds(double pixels) const {
    return kDragSeconds + kDragSecondsPerDoubling * std::log2(1 + std::abs(pixels) / kDragPixelsScale);
}

double PlayerModel::ReadingSeconds(int marks) const {
    return (kReadingSeconds + kReadingSecondsPerMark * std::abs(marks)) * (1 + kSlownessPerSkill * skill_);
}

float PlayerModel::ReadArrow(float degrees) const {
    return degrees + static_cast<float>(Normal(kArrowDegreesPerSkill * skill_));
}

float PlayerModel::JudgeDistance(float metres) const {
    const double judged = metres * (1 + Normal(kDistanceSharePerSkill * skill_));
    return std::max(kJudgedMetres, kJudgedMetres * std::round(static_cast<float>(judged) / kJudgedMetres));
}

int PlayerModel::CountMarks(double exactMarks) const {
    return static_cast<int>(std::lround(exactMarks * (1 + Normal(kHoldSharePerSkill * skill_))));
}

double PlayerModel::PatrolSpeedRead() const { return 1 + Normal(kPatrolSpeedSharePerSkill * skill_); }

double PlayerModel::Normal(double sigma) {
    if (sigma <= 0) return 0;
    // Box-Muller over two uniform draws; the first is kept off 0 so its logarithm is finite.
    const double u = std::max(static_cast<double>(engine::Random::Value()), 1e-12);
    const double v = engine::Random::Value();
    return sigma * std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
}
