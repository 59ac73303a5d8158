#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "sdk/analytics/Analytics.h"

// Starts the analytics SDK: its dependency check, once, when the component is created. The
// check completes on the SDK's thread; its result is handled on the main thread at the next frame.
class FirebaseManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FirebaseManager";

    // "FirebaseManager.app" for scripts: the default app's name, empty until it is available.
    static void RegisterInspectables();

    // The SDK's default application object once its dependencies are available; nothing else
    // in the game reads it.
    std::optional<sdk::AnalyticsApp> app;

protected:
    void Awake() override;

private:
    void OnDependenciesChecked(sdk::DependencyStatus status);
};
