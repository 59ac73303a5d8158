#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Pve {

// On the fail settlement: Retry plays the failed level again from its start, and the way on to
// the next level is shown only while that level is open to play.
class LevelRetry : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LevelRetry";
    static void Describe(engine::FieldSet<LevelRetry>& fields) {
        fields.Field("nextButton", &LevelRetry::nextButton).Method("Retry", &LevelRetry::Retry);
    }

    // The Retry button: the popup goes and the same level loads anew.
    void Retry();

    engine::Handle<engine::GameObject> nextButton;  // hidden while the next level is locked

protected:
    void Awake() override;
};

}  // namespace Pve
