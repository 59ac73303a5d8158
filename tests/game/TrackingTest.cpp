#include "game/services/Tracking.h"

#include <gtest/gtest.h>

#include "engine/system/AppPaths.h"
#include "sdk/attribution/Attribution.h"
#include "support/engine/TempDir.h"

namespace {

class TrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppPaths::SetDataDirectory(dir_.Path().string());
        sdk::Attribution::ClearEvents();
    }

private:
    TempDir dir_;
};

TEST_F(TrackingTest, EachEventCarriesItsValueUnderItsOwnName) {
    struct Case {
        const char* name;
        const char* value;
    };
    const Case cases[] = {{"GemSpin", ""}, {"PVPWin3", "3"}, {"AcvPVPRoom2", "完成房间"}};
    for (const Case& c : cases) {
        sdk::Attribution::ClearEvents();
        Tracking::Tracking::Track(c.name, c.value);
        EXPECT_EQ(sdk::Attribution::Events(), (std::vector<sdk::AttributionEvent>{{c.name, {{c.name, c.value}}}}))
            << c.name;
    }
}

}  // namespace
