#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// On the main menu: shows the three fixed "locked" overlays with their unlock text, and checks
// the network now and then. Which objects the overlays are is the menu's content: the covers of
// the arsenal's items that open at level 30 (PlayerLevelLock), each listed at a place that is
// shown (1, 2 and 4), the first two also at the hidden place before it.
class InternetDetection : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "InternetDetection";
    static void Describe(engine::FieldSet<InternetDetection>& fields) {
        fields.Field("nonePveLock", &InternetDetection::nonePveLock);
    }

    // True when the device reports carrier data or a local network.
    static bool InternetDetect();

    static inline engine::Handle<InternetDetection> Instance;

    std::vector<engine::Handle<engine::GameObject>> nonePveLock;  // the lock overlays

    static constexpr const char* kUnlockText = "Unlock at Level 30";
    static constexpr float kCheckSeconds = 30;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowLocks();
    engine::Routine CheckNetworkEvery(float seconds);
};
