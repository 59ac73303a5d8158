#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// Watches the persisted tutorial step and opens that step's popup once per component: the
// campaign (step 0), duel (1) and arsenal (2) explanations. Advancing the step from a popup's
// button opens the next one in the next frame. One per scene at a time: a second removes itself.
class TutorialManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TutorialManager";
    static void Describe(engine::FieldSet<TutorialManager>& fields) {
        fields.Field("tut0", &TutorialManager::tut0)
            .Field("tut1", &TutorialManager::tut1)
            .Field("tut2", &TutorialManager::tut2)
            .Method("TutIndex", &TutorialManager::TutIndex);
    }

    static inline engine::Handle<TutorialManager> Instance;

    // Advances the persisted tutorial step by one (for the popups' buttons).
    void TutIndex();

    static void RegisterInspectables();

    // Whether this component has opened the popup of step 0, 1 or 2.
    bool tut0 = false;
    bool tut1 = false;
    bool tut2 = false;

protected:
    void Awake() override;
    void Update() override;
};
