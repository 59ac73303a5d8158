#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sdk {

// What the analytics SDK's dependency check found: Available (0) lets the SDK run; the others
// say what stands in the way, as a real SDK reports it.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// The SDK's default application object.
struct AnalyticsApp {
    std::string name;
    bool operator==(const AnalyticsApp&) const = default;
};

// Stand-in for the analytics SDK, configured by analytics.json: "latency" (seconds until the
// check completes), "status" (what it reports: "available", "disabled", "invalid", "missing",
// "permission", "update-required", "updating" or "other") and "appName" (the default app's name).
class Analytics {
public:
    using CheckHandler = std::function<void(DependencyStatus)>;

    // Checks (and where it can, fixes) the SDK's dependencies; `done` runs later, on the SDK's
    // worker thread, with the status. Reads the settings on each call.
    static void CheckAndFixDependenciesAsync(CheckHandler done);
    // The default application object: none until a check has completed as Available.
    static std::optional<AnalyticsApp> DefaultInstance();

    // The status that the settings name ("update-required"); none for an unknown name.
    static std::optional<DependencyStatus> StatusNamed(const std::string& name);
};

}  // namespace sdk
