#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"

// Expects every coordinate of `actual` within `tolerance` of `expected`; `what` names the case.
inline void ExpectNearVector(engine::Vector3 actual, engine::Vector3 expected, float tolerance,
                             const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}
