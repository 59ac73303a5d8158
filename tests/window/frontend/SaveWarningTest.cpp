/*
 * Replays short timelines against the save warning: each frame gives Update a failure flag and a
 * time, then compares Showing with the expected state. The first failure starts the clock, and
 * neither recovery nor a later failure changes it.
 */
#include "app/render/SaveWarning.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Frame {
    bool writesFailing;
    float time;
    bool showing;
};

struct WarningCase {
    const char* name;
    std::vector<Frame> frames;
};

constexpr float kOver = SaveWarning::kShowSeconds;

TEST(SaveWarning, ShowsOnceFromTheFirstFailureForAFewSeconds) {
    // The end is exclusive: exactly kOver after the first failure the warning is gone. Started at
    // 1, it ends at 1 + kOver although the failures stopped by 2.
    const WarningCase cases[] = {
        {"never failing", {{false, 0, false}, {false, 10, false}}},
        {"failing from the start", {{true, 0, true}, {true, kOver - 0.1f, true}, {true, kOver, false}, {true, 99, false}}},
        {"failing later", {{false, 0, false}, {false, 20, false}, {true, 30, true}, {true, 30 + kOver, false}}},
        {"recovers while shown", {{true, 1, true}, {false, 2, true}, {false, 1 + kOver, false}}},
        {"fails again after recovering", {{true, 0, true}, {false, kOver, false}, {true, 2 * kOver, false}}},
    };
    for (const WarningCase& c : cases) {
        // A new object per timeline, because a warning that has been shown does not come back.
        SaveWarning warning;
        for (const Frame& frame : c.frames) {
            warning.Update(frame.writesFailing, frame.time);
            EXPECT_EQ(warning.Showing(), frame.showing) << c.name << " at " << frame.time;
        }
    }
}

}  // namespace
