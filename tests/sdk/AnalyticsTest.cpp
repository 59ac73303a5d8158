/*
 * Drives the analytics dependency check through a settings file and a hand-moved service clock,
 * and checks the status reported, the thread it comes on and the app that exists afterwards. A
 * test writes its settings, starts a check, advances the clock past the latency and reads the
 * result. The completion arrives on a worker thread and reaches the test through mutex-guarded
 * members of the fixture.
 */
#include "sdk/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "sdk/core/ServiceThread.h"
#include "support/engine/WorldFixture.h"

namespace sdk {
namespace {

// The analytics SDK with settings of the test's own, in the data directory.
class AnalyticsTest : public WorldFixture {
protected:
    // Drops a check still in flight while the members its completion writes to, through the
    // captured `this`, still exist.
    ~AnalyticsTest() override { engine::RunState::ResetAll(); }

    // Must be called before `Check`. The temporary stream closes at the end of the statement, so
    // the file is complete on return.
    void Settings(const std::string& json) const { std::ofstream(data_.File("analytics.json")) << json; }

    // Starts a check whose completion is noted with the thread it came on.
    void Check() {
        Analytics::CheckAndFixDependenciesAsync([this](DependencyStatus status) {
            const std::lock_guard lock(mutex_);
            reported_ = status;
            onMainThread_ = std::this_thread::get_id() == mainThread_;
        });
    }
    // Empty until a completion has come, which lets a test tell "not yet" from any status.
    std::optional<DependencyStatus> Reported() {
        const std::lock_guard lock(mutex_);
        return reported_;
    }

    std::mutex mutex_;
    std::optional<DependencyStatus> reported_;
    bool onMainThread_ = false;
    // Taken while the fixture is built, on the thread that runs the test, for the completion to
    // compare with its own.
    const std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(AnalyticsTest, TheCheckCompletesAfterItsLatencyOnTheWorkerThread) {
    Settings(R"({"latency": 0.75, "status": "available", "appName": "sniper-test"})");
    Check();
    // Just short of the latency of 0.75: neither a status nor an app may exist yet.
    ServiceClock::AdvanceTo(0.7);
    EXPECT_EQ(Reported(), std::nullopt);
    EXPECT_EQ(Analytics::DefaultInstance(), std::nullopt);
    ServiceClock::AdvanceTo(0.75);
    EXPECT_EQ(Reported(), DependencyStatus::Available);
    // The flag starts out false, so this proves something only because the check above has already
    // seen a report.
    EXPECT_FALSE(onMainThread_);
    EXPECT_EQ(Analytics::DefaultInstance(), AnalyticsApp{"sniper-test"});
}

// `setting` is the spelling in the settings file, `status` what the check must report for it.
struct StatusCase {
    const char* setting;
    DependencyStatus status;
};
void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.setting; }

class AnalyticsStatusTest : public AnalyticsTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(AnalyticsStatusTest, ReportsTheStatusOfItsSettingsAndAnAppOnlyWhenAvailable) {
    // The raw string ends inside the opened quote of "status"; the case's word and the closing
    // quote and brace complete the JSON.
    Settings(std::string(R"({"latency": 0, "appName": "sniper-test", "status": ")") + GetParam().setting + "\"}");
    Check();
    // With a latency of 0 the smallest step of the clock is enough to bring the completion.
    ServiceClock::AdvanceTo(0.01);
    EXPECT_EQ(Reported(), GetParam().status);
    EXPECT_EQ(Analytics::DefaultInstance().has_value(), GetParam().status == DependencyStatus::Available);
}

INSTANTIATE_TEST_SUITE_P(Statuses, AnalyticsStatusTest,
                         ::testing::Values(StatusCase{"available", DependencyStatus::Available},
                                           StatusCase{"disabled", DependencyStatus::UnavailableDisabled},
                                           StatusCase{"invalid", DependencyStatus::UnavailableInvalid},
                                           StatusCase{"missing", DependencyStatus::UnavailableMissing},
                                           StatusCase{"permission", DependencyStatus::UnavailablePermission},
                                           StatusCase{"update-required", DependencyStatus::UnavailableUpdateRequired},
                                           StatusCase{"updating", DependencyStatus::UnavailableUpdating},
                                           StatusCase{"other", DependencyStatus::UnavailableOther}));

TEST_F(AnalyticsTest, AnUnknownStatusIsNamedInTheLogAndAvailableIsReported) {
    Settings(R"({"latency": 0, "status": "broken"})");
    Check();
    ServiceClock::AdvanceTo(0.01);
    // An unknown word does not fail the check: it falls back to `Available`, and the log names the
    // bad value.
    EXPECT_EQ(Reported(), DependencyStatus::Available);
    EXPECT_TRUE(traces_.Contains("log", "settings analytics.json: \"status\" \"broken\" is no dependency status"));
}

TEST_F(AnalyticsTest, ANewRunForgetsTheAppAndTheCheckInFlight) {
    Settings(R"({"latency": 0, "status": "available", "appName": "sniper-test"})");
    Check();
    ServiceClock::AdvanceTo(0.01);
    ASSERT_TRUE(Analytics::DefaultInstance());
    // Cleared so that the last check can't mistake the first run's status for a new one. That
    // check has finished, so nothing writes here meanwhile.
    reported_.reset();
    Settings(R"({"latency": 1, "status": "available", "appName": "sniper-test"})");
    Check();
    // The second check, started at 0.01 s with a latency of 1 s, is still waiting here. The reset
    // must drop it along with the first run's app.
    engine::RunState::ResetAll();
    EXPECT_EQ(Analytics::DefaultInstance(), std::nullopt);
    // Goes past the time the dropped check was due, so a completion that survived the reset would
    // show.
    ServiceClock::AdvanceTo(2);
    EXPECT_EQ(Reported(), std::nullopt);
}

}  // namespace
}  // namespace sdk
