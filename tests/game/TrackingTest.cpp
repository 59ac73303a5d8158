/*
 * Checks that Track leaves one trace record per event, made of the name, a space, and the name
 * again as the key of the value.
 */
#include "game/services/Tracking.h"

#include <gtest/gtest.h>

#include "engine/system/AppPaths.h"
#include "engine/system/TraceRecorder.h"
#include "sdk/attribution/Attribution.h"
#include "support/engine/TempDir.h"

namespace {

class TrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppPaths::SetDataDirectory(dir_.Path().string());
    }

    engine::TraceRecorder traces_;

private:
    TempDir dir_;
};

TEST_F(TrackingTest, EachEventCarriesItsValueUnderItsOwnName) {
    struct Case {
        const char* name;
        const char* value;
    };
    // An empty value still keeps its key, as in "GemSpin GemSpin=", and non-ASCII text must pass
    // through unchanged.
    const Case cases[] = {{"GemSpin", ""}, {"PVPWin3", "3"}, {"AcvPVPRoom2", "完成房间"}};
    for (const Case& c : cases) {
        // Earlier records would break the one-element comparison.
        traces_.Clear();
        Tracking::Tracking::Track(c.name, c.value);
        EXPECT_EQ(traces_.Records("event"), std::vector<std::string>{std::string(c.name) + " " + c.name + "=" + c.value})
            << c.name;
    }
}

}  // namespace
