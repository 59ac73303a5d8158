/*
 * Checks when the loading ring shows and how it is drawn. An indicator object is fed a loading
 * flag and a time, while the static Ring call gives the dots for a centre, radius and time. Leader
 * reduces a ring to the index of its brightest dot, so that turning can be tested as a sequence of
 * indices.
 */
#include "app/render/LoadingIndicator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr engine::Vector2 kCentre{100, 50};
constexpr float kRadius = 20;
constexpr float kDotSeconds = LoadingIndicator::kTurnSeconds / LoadingIndicator::kDots;

// Equal opacities would give the lower index, since max_element keeps the first maximum.
int Leader(float now) {
    const auto ring = LoadingIndicator::Ring(kCentre, kRadius, now);
    return static_cast<int>(std::max_element(ring.begin(), ring.end(), [](const auto& a, const auto& b) {
                                return a.opacity < b.opacity;
                            }) - ring.begin());
}

TEST(LoadingIndicator, ShowsWhileASceneLoads) {
    LoadingIndicator indicator;
    EXPECT_FALSE(indicator.Showing());
    for (const bool loading : {true, false, true}) {
        indicator.Update(loading, 1);
        EXPECT_EQ(indicator.Showing(), loading);
    }
}

TEST(LoadingIndicator, TheRingSitsOnItsCircleAndItsBrightestDotGoesRoundOnceATurn) {
    for (const auto& dot : LoadingIndicator::Ring(kCentre, kRadius, 0.3f))
        EXPECT_NEAR(std::hypot(dot.at.x - kCentre.x, dot.at.y - kCentre.y), kRadius, 1e-3f);
    // y counts upwards here, so the top dot is at (100, 70) and its clockwise neighbour has x
    // between 100 and 120.
    const auto start = LoadingIndicator::Ring(kCentre, kRadius, 0);
    EXPECT_NEAR(start[0].at.y, kCentre.y + kRadius, 1e-3f) << "the first dot is at the top";
    EXPECT_LT(start[1].at.x, start[0].at.x + kRadius) << "the second is clockwise of it";
    EXPECT_GT(start[1].at.x, kCentre.x);

    // Half-step times fall in the middle of a dot's lead, where rounding cannot tip it to a
    // neighbour; the last two cases check the wrap after one and three turns.
    const struct {
        float now;
        int leader;
    } cases[] = {{0, 0}, {kDotSeconds * 1.5f, 1}, {kDotSeconds * 7.5f, 7}, {LoadingIndicator::kTurnSeconds + kDotSeconds * 0.5f, 0},
                 {LoadingIndicator::kTurnSeconds * 3 + kDotSeconds * 2.5f, 2}};
    for (const auto& c : cases) EXPECT_EQ(Leader(c.now), c.leader) << "at " << c.now << " s";
    // Behind the leader the dots fade, one step each.
    const auto ring = LoadingIndicator::Ring(kCentre, kRadius, kDotSeconds * 2.5f);
    EXPECT_GT(ring[2].opacity, ring[1].opacity);
    EXPECT_GT(ring[1].opacity, ring[0].opacity);
    // Indices wrap: with dot 2 leading, the trail runs 2, 1, 0, 7 and ends at 3.
    EXPECT_GT(ring[0].opacity, ring[7].opacity);
    EXPECT_GT(ring[3].opacity, 0) << "the dot furthest behind still shows";
}

}  // namespace
