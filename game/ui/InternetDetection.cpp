/*
 * Prepares the lock overlays in Awake, then polls the network from a coroutine begun in Start. The
 * two jobs share no state. Polling only writes to the log, and only when the answer differs from
 * the previous one.
 */
#include "game/ui/InternetDetection.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/system/Network.h"
#include "uifw/widgets/Text.h"

namespace {
// Which overlays show: the three mode cards that open later.
constexpr std::array<std::size_t, 3> kShownLocks = {1, 2, 4};
}  // namespace

bool InternetDetection::InternetDetect() {
    return engine::Network::reachability() != engine::NetworkReachability::NotReachable;
}

void InternetDetection::Awake() {
    // The first instance keeps the handle; a later one destroys its own object instead of
    // replacing it.
    if (!Instance)
        Instance = this;
    else
        engine::Destroy(&gameObject());
    ShowLocks();
}

void InternetDetection::ShowLocks() {
    // All go off first, so an overlay left on in the content but not listed in kShownLocks does
    // not stay visible.
    for (const auto& lock : nonePveLock)
        if (engine::GameObject* overlay = lock.Get()) overlay->SetActive(false);
    for (const std::size_t index : kShownLocks) {
        // The bounds check comes before the access: with four overlays, index 4 gives null and a
        // warning.
        engine::GameObject* overlay = index < nonePveLock.size() ? nonePveLock[index].Get() : nullptr;
        if (overlay)
            overlay->SetActive(true);
        else
            engine::Log::Warning("InternetDetection: no lock overlay at " + std::to_string(index));
    }
    for (const auto& lock : nonePveLock) {
        engine::GameObject* overlay = lock.Get();
        if (uifw::Text* text = overlay ? overlay->GetComponentInChildren<uifw::Text>(true) : nullptr)
            text->text = kUnlockText;
    }
}

void InternetDetection::Start() { StartCoroutine(CheckNetworkEvery(kCheckSeconds)); }

// Nothing in the game acts on a lost connection yet; a change is logged so it shows in reports.
engine::Routine InternetDetection::CheckNetworkEvery(float seconds) {
    // The first reading is only the baseline and is not logged. A connection lost and regained
    // between two checks goes unnoticed.
    bool reachable = InternetDetect();
    for (;;) {
        co_await engine::WaitForSeconds{seconds};
        const bool now = InternetDetect();
        if (now != reachable) engine::Log::Info(now ? "the network is reachable again" : "the network is not reachable");
        reachable = now;
    }
}
