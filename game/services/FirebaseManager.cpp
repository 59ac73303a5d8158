/*
 * Asks the analytics SDK to check its dependencies when the component wakes and keeps the default
 * application object if they are available. The inspector lookup reads that same field for
 * scripts.
 */
#include "game/services/FirebaseManager.h"

#include "engine/core/World.h"
#include "engine/inspect/Inspector.h"
#include "sdk/core/HandOver.h"
#include "sdk/core/ServicePump.h"

void FirebaseManager::Awake() {
    sdk::ServicePump::EnsureRunning();
    // The component may be gone before the check answers, so the callback carries a handle instead
    // of `this`; a dead handle yields null and the status is dropped.
    sdk::Analytics::CheckAndFixDependenciesAsync([self = engine::Handle<FirebaseManager>(this)](sdk::DependencyStatus status) {
        sdk::HandOver::Post([self, status] {
            if (FirebaseManager* manager = self.Get()) manager->OnDependenciesChecked(status);
        });
    });
}

// Any status but Available leaves `app` empty, without a word.
void FirebaseManager::OnDependenciesChecked(sdk::DependencyStatus status) {
    if (status == sdk::DependencyStatus::Available) app = sdk::Analytics::DefaultInstance();
}

void FirebaseManager::RegisterInspectables() {
    engine::Inspector::RegisterLookup("FirebaseManager.app", [](engine::Inspector::Indices) {
        // Without a current world no search is made, and the lookup gives its "not loaded" answer.
        const FirebaseManager* manager =
            engine::World::HasCurrent() ? engine::FindObjectOfType<FirebaseManager>() : nullptr;
        if (!manager) return engine::Inspector::Result{std::nullopt, "no FirebaseManager is loaded"};
        return engine::Inspector::Result{manager->app ? manager->app->name : std::string(), {}};
    });
}
