#include "game/ui/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/inspect/Inspector.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "game/data/GameData.h"
#include "game/services/Tracking.h"
#include "game/ui/PopupHub.h"

namespace {

const engine::RunState::Registration tutorialManagerRunState("TutorialManager", [] { TutorialManager::Instance.Reset(); });

// One tutorial step: the popup it opens and the analytics event it sends.
struct Step {
    int index;
    bool TutorialManager::*opened;
    const char* popupName;
    const char* event;
};

constexpr Step kSteps[] = {
    {0, &TutorialManager::tut0, PopupHub::kPveTutorial, "PVETrail"},
    {1, &TutorialManager::tut1, PopupHub::kPvpTutorial, "PVPTrail"},
    {2, &TutorialManager::tut2, PopupHub::kShopTutorial, "ArsenalPVPTrail"},
};

}  // namespace

void TutorialManager::Awake() {
    if (Instance) {
        engine::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
}

// The steps are checked in order against the counter as it is now. Opening a popup leaves the
// counter alone, so at most one step opens in a frame; its button moves the counter later.
void TutorialManager::Update() {
    for (const Step& step : kSteps) {
        if (GameData::TutorialIndex() != step.index || this->*step.opened) continue;
        if (PopupHub* hub = PopupHub::Instance.Get())
            hub->Open(step.popupName);
        else
            engine::Log::Warning(std::string("TutorialManager: no PopupHub to open \"") + step.popupName + "\"");
        Tracking::Tracking::Track(step.event, "");
        this->*step.opened = true;
    }
}

void TutorialManager::TutIndex() { GameData::SetTutorialIndex(GameData::TutorialIndex() + 1); }

void TutorialManager::RegisterInspectables() {
    struct Flag {
        const char* name;
        bool TutorialManager::*field;
    };
    for (const Flag flag : {Flag{"TutorialManager.tut0", &TutorialManager::tut0}, Flag{"TutorialManager.tut1", &TutorialManager::tut1},
                            Flag{"TutorialManager.tut2", &TutorialManager::tut2}}) {
        engine::Inspector::RegisterLookup(flag.name, [field = flag.field](engine::Inspector::Indices) {
            const TutorialManager* manager = Instance.Get();
            if (!manager) return engine::Inspector::Result{std::nullopt, "no TutorialManager is loaded"};
            return engine::Inspector::Result{manager->*field, {}};
        });
    }
}
