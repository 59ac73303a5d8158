/*
 * Simulates an analytics start-up check. Each check reads its settings on the calling thread, then
 * a worker thread reports the configured status after a latency. An "available" result stores the
 * app before the handler runs, and DefaultInstance hands out copies of it under a mutex. Until a
 * check succeeds there is no app.
 */
#include "sdk/analytics/Analytics.h"

#include <array>
#include <mutex>
#include <utility>

#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "sdk/core/ServiceSettings.h"
#include "sdk/core/ServiceThread.h"

namespace sdk {
namespace {

constexpr const char* kAnalyticsSettingsFile = "analytics.json";
constexpr double kAnalyticsDefaultLatencySeconds = 0.5;

// Both the accepted setting values and StatusNamed come from this table, so a new status needs a
// row here.
constexpr std::array<std::pair<DependencyStatus, const char*>, 8> kStatusNames = {{
    {DependencyStatus::Available, "available"},
    {DependencyStatus::UnavailableDisabled, "disabled"},
    {DependencyStatus::UnavailableInvalid, "invalid"},
    {DependencyStatus::UnavailableMissing, "missing"},
    {DependencyStatus::UnavailablePermission, "permission"},
    {DependencyStatus::UnavailableUpdateRequired, "update-required"},
    {DependencyStatus::UnavailableUpdating, "updating"},
    {DependencyStatus::UnavailableOther, "other"},
}};

// The default app, written by the worker thread when a check completes and read by the game.
struct AnalyticsState {
    std::mutex mutex;
    std::optional<AnalyticsApp> app;
};

AnalyticsState& SharedAnalytics() {
    static AnalyticsState state;
    return state;
}

ServiceThread& Worker() {
    static ServiceThread worker("analytics");
    return worker;
}

// Drops the app only; it does not cancel a check already scheduled.
void ForgetApp() {
    AnalyticsState& state = SharedAnalytics();
    const std::lock_guard lock(state.mutex);
    state.app.reset();
}

const engine::RunState::Registration analyticsRunState("sdk::Analytics", &ForgetApp);

DependencyStatus ReportedStatus(const ServiceSettings& settings) {
    const std::string name = settings.Text("status", "available");
    if (const auto status = Analytics::StatusNamed(name)) return *status;
    engine::Log::Warning("settings " + settings.source() + ": \"status\" \"" + name +
                         "\" is no dependency status; \"available\" is used");
    return DependencyStatus::Available;
}

}  // namespace

void Analytics::CheckAndFixDependenciesAsync(CheckHandler done) {
    const ServiceSettings settings = ServiceSettings::Load(kAnalyticsSettingsFile);
    const double latency = settings.Latency(kAnalyticsDefaultLatencySeconds);
    const DependencyStatus status = ReportedStatus(settings);
    AnalyticsApp app{settings.Text("appName", "")};
    // Everything is captured by value, because the locals are gone by the time the worker runs
    // this.
    Worker().Schedule(latency, [status, app = std::move(app), done = std::move(done)] {
        if (status == DependencyStatus::Available) {
            AnalyticsState& state = SharedAnalytics();
            // The lock ends with this block, before the handler is called, so the handler may call
            // DefaultInstance without deadlock. Any other status leaves an earlier app in place.
            const std::lock_guard lock(state.mutex);
            state.app = app;
        }
        // An empty handler is allowed; the app is still stored.
        if (done) done(status);
    });
}

std::optional<AnalyticsApp> Analytics::DefaultInstance() {
    AnalyticsState& state = SharedAnalytics();
    const std::lock_guard lock(state.mutex);
    return state.app;
}

std::optional<DependencyStatus> Analytics::StatusNamed(const std::string& name) {
    for (const auto& [value, statusName] : kStatusNames)
        if (name == statusName) return value;
    return std::nullopt;
}

}  // namespace sdk
