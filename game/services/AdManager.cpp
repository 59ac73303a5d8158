/*
 * Passes the game's ad requests to the functions held in static slots, checking the initialised
 * flag first for all but the interstitial calls. Slots and flag belong to the class, not to an
 * instance, so requests work through them alone. Awake keeps the first instance across scenes, and
 * ResetFacade puts all of this shared state back to empty.
 */
#include "game/services/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/inspect/Inspector.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"

namespace Monetize {
namespace {

void ResetFacade() {
    AdManager::s_instance.Reset();
    AdManager::ShowBannerAction = nullptr;
    AdManager::HideBannerAction = nullptr;
    AdManager::ShowMediumBannerAction = nullptr;
    AdManager::HideMediumBannerAction = nullptr;
    AdManager::ShowInterstitialAction = nullptr;
    AdManager::IsInterstitialFunc = nullptr;
    AdManager::ShowRvAction = nullptr;
    AdManager::IsInitialized = false;
}

// Constructing this namespace-scope object is what registers ResetFacade; no other call is needed.
const engine::RunState::Registration adManagerRunState("Monetize::AdManager", &ResetFacade);

}  // namespace

void AdManager::Awake() {
    if (s_instance) {
        engine::DestroyImmediate(&gameObject());
        // Returns before s_instance is written, so the first instance stays the registered one.
        return;
    }
    s_instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void AdManager::ShowBanner() {
    if (InitializedOrSay() && ShowBannerAction) ShowBannerAction();
}
void AdManager::HideBanner() {
    if (InitializedOrSay() && HideBannerAction) HideBannerAction();
}
void AdManager::ShowMediumBanner() {
    if (InitializedOrSay() && ShowMediumBannerAction) ShowMediumBannerAction();
}
void AdManager::HideMediumBanner() {
    if (InitializedOrSay() && HideMediumBannerAction) HideMediumBannerAction();
}

void AdManager::ShowInterstitial(std::function<void()> callback) {
    // With an empty slot the callback is dropped uncalled, so a caller cannot count on it to
    // continue.
    if (ShowInterstitialAction) ShowInterstitialAction(std::move(callback));
}

// Testing the slot first matters because calling an empty std::function throws.
bool AdManager::IsInterstitialReady() { return IsInterstitialFunc && IsInterstitialFunc(); }

void AdManager::ShowRv(std::function<void()> rewardCallback, std::function<void()> adsNotReadyCallback) {
    // If the guard refuses or the slot is empty, neither callback runs, not even
    // adsNotReadyCallback.
    if (InitializedOrSay() && ShowRvAction) ShowRvAction(std::move(rewardCallback), std::move(adsNotReadyCallback));
}

bool AdManager::InitializedOrSay() {
    if (!IsInitialized) engine::Log::Info("Sdk Init fail!");
    return IsInitialized;
}

void AdManager::RegisterInspectables() {
    engine::Inspector::Register("AdManager.IsInitialized",
                                [](engine::Inspector::Indices) -> std::optional<engine::InspectValue> {
                                    return IsInitialized;
                                });
}

}  // namespace Monetize
