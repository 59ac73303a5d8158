#pragma once

#include <functional>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Monetize {

// The game's one door to advertising. Its operations forward to action slots that the ad
// adapter (AdmobAds) fills once the network reports a ready adapter; until then most of them
// refuse with "Sdk Init fail!" in the log and call nothing back. One facade lives for the whole
// game: it survives scene loads, and a later copy removes its whole object at once.
class AdManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AdManager";
    // Buttons and scripts reach the facade's operations, without callbacks, under their own names.
    static void Describe(engine::FieldSet<AdManager>& fields) {
        fields.Method("ShowBanner", &AdManager::CallShowBanner)
            .Method("HideBanner", &AdManager::CallHideBanner)
            .Method("ShowMediumBanner", &AdManager::CallShowMediumBanner)
            .Method("HideMediumBanner", &AdManager::CallHideMediumBanner)
            .Method("ShowInterstitial", &AdManager::CallShowInterstitial)
            .Method("ShowRv", &AdManager::CallShowRv);
    }

    // The facade. Guarded: before initialisation "Sdk Init fail!" and nothing else; an empty
    // slot (its kind switched off) does nothing.
    static void ShowBanner();
    static void HideBanner();
    static void ShowMediumBanner();
    static void HideMediumBanner();
    // Not guarded: does nothing while the slot is empty.
    static void ShowInterstitial(std::function<void()> callback);
    static bool IsInterstitialReady();
    // The reward callback runs once per reward earned; with no video loaded only adsNotReady runs.
    static void ShowRv(std::function<void()> rewardCallback, std::function<void()> adsNotReadyCallback);

    // The slots, filled by the adapter
    static inline engine::Handle<AdManager> s_instance;
    static inline std::function<void()> ShowBannerAction;
    static inline std::function<void()> HideBannerAction;
    static inline std::function<void()> ShowMediumBannerAction;
    static inline std::function<void()> HideMediumBannerAction;
    static inline std::function<void(std::function<void()>)> ShowInterstitialAction;
    static inline std::function<bool()> IsInterstitialFunc;
    static inline std::function<void(std::function<void()>, std::function<void()>)> ShowRvAction;
    static inline bool IsInitialized = false;

    // AdManager.IsInitialized, read-only.
    static void RegisterInspectables();

protected:
    void Awake() override;

private:
    void CallShowBanner() { ShowBanner(); }
    void CallHideBanner() { HideBanner(); }
    void CallShowMediumBanner() { ShowMediumBanner(); }
    void CallHideMediumBanner() { HideMediumBanner(); }
    void CallShowInterstitial() { ShowInterstitial(nullptr); }
    void CallShowRv() { ShowRv(nullptr, nullptr); }

    static bool InitializedOrSay();  // the guard of the guarded calls
};

}  // namespace Monetize
