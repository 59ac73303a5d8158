#include "app/headless/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "ShippedGameTest.h"
#include "support/engine/TempDir.h"

namespace {

// Banners, rewarded videos and interstitials at half fill: many notifications from the ad
// network's thread, some of them drawn from its random generator.
constexpr const char* kScript = R"(set Ads.viewer "watch"
set Ads.fill 0.5
wait 2
call AdManager.ShowBanner
call AdManager.ShowRv
wait 12
call AdManager.ShowInterstitial
call AdManager.ShowMediumBanner
wait 8
call AdManager.ShowRv
wait 12
call AdManager.HideBanner
expect ad "init"
)";

// What a run leaves behind that the notifications' handling decides: the debug log, line for
// line, and the analytics events in their order.
struct RunRecord {
    int exitCode = 0;
    std::string log;
    std::string events;
};

class AdRunDeterminismTest : public ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        std::ofstream(scripts_.File("ads.txt")) << kScript;
    }

    // A run in an empty data directory, always the same one, so that no line differs by its path.
    RunRecord Run() {
        for (const auto& entry : std::filesystem::directory_iterator(data_.Path())) std::filesystem::remove_all(entry);
        engine::Log::SetFile(data_.File("run.log"));
        std::ostringstream output;
        std::ostringstream errors;
        HeadlessOptions options;
        options.scriptPath = scripts_.File("ads.txt");
        options.seed = 1;
        options.output = &output;
        options.errors = &errors;
        RunRecord record;
        record.exitCode = RunHeadless(options);
        engine::Log::SetFile("");
        EXPECT_EQ(errors.str(), "");
        record.log = Read("run.log");
        record.events = Read("attribution-events.jsonl");
        return record;
    }

    std::string Read(const char* name) const {
        std::ifstream file(data_.File(name));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TempDir scripts_{"sniper-ads-scripts"};
};

TEST_F(AdRunDeterminismTest, TheSameScriptAndSeedHandleTheNetworksNotificationsAlike) {
    const RunRecord first = Run();
    const RunRecord second = Run();
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_NE(first.log.find("HandleRewardedAdLoaded event received"), std::string::npos);
    EXPECT_NE(first.events.find("BannerShowed"), std::string::npos);
    EXPECT_EQ(second.log, first.log);
    EXPECT_EQ(second.events, first.events);
}

}  // namespace
