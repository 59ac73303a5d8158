#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The guard of the rival's turn: while it runs, a finger on the screen shows the notice
// "Rival's Turn" of the duel view, and lifting it hides the notice again.
class NoTouch : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "NoTouch";
    static void Describe(engine::FieldSet<NoTouch>& fields) { fields.Field("rival", &NoTouch::rival); }

    // Where the notice is found when the guard is enabled.
    static constexpr const char* kViewName = "View - PVP - Fighting";
    static constexpr const char* kNoticeName = "Rival's Turn";

    engine::Handle<engine::GameObject> rival;  // the notice, found at run time

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    // The first touch shows the notice while it is down and hides it once it ends.
    void MobileDetect();
    void ShowNotice(bool shown);
};
