#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/shooting/BoltActionSniperRifle.h"

// The range's "Where?" button: the rifle's target hint, and an answer when the hint has none
// (the aim is on a target already, or on no target's field at all); the words go again after a
// few seconds.
class TargetHintButton : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TargetHintButton";
    static void Describe(engine::FieldSet<TargetHintButton>& fields) {
        fields.Field("rifle", &TargetHintButton::rifle).Method("Ask", &TargetHintButton::Ask);
    }

    void Ask();

    static constexpr const char* kOnTarget = "On target";
    static constexpr const char* kNoTargetNear = "No target near the crosshair";
    static constexpr float kShownSeconds = 3;

    engine::Handle<BoltActionSniperRifle> rifle;

protected:
    void Update() override;

private:
    float hideAt_ = -1;  // unscaled seconds
};
