/*
 * Checks Rect::Overlap on a table of rectangle pairs, comparing the result field by field in both
 * argument orders.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace {

struct OverlapCase {
    const char* what;
    engine::Rect a, b, overlap;
};

TEST(RectTest, TheOverlapIsThePartBothCover) {
    // In "crossing", x is shared from 60 to 100 and y from 20 to 50, hence 40 by 30. Pairs without
    // common area still get a position, with zero size.
    const OverlapCase cases[] = {
        {"crossing", {0, 0, 100, 50}, {60, 20, 100, 100}, {60, 20, 40, 30}},
        {"one inside the other", {0, 0, 100, 100}, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {"side by side", {0, 0, 100, 50}, {100, 0, 50, 50}, {100, 0, 0, 50}},
        {"apart", {0, 0, 10, 10}, {50, 60, 10, 10}, {50, 60, 0, 0}},
    };
    for (const OverlapCase& c : cases)
        for (const engine::Rect overlap : {c.a.Overlap(c.b), c.b.Overlap(c.a)}) {
            EXPECT_FLOAT_EQ(overlap.x, c.overlap.x) << c.what;
            EXPECT_FLOAT_EQ(overlap.y, c.overlap.y) << c.what;
            EXPECT_FLOAT_EQ(overlap.width, c.overlap.width) << c.what;
            EXPECT_FLOAT_EQ(overlap.height, c.overlap.height) << c.what;
        }
}

}  // namespace
