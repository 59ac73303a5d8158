#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Text.h"

namespace Pvp {

// The seconds left in the turn, beside the countdown bar of the side whose turn it is ("12 s"),
// while its timer runs; the other side's, and both between turns, say nothing.
class TurnSecondsText : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TurnSecondsText";
    static void Describe(engine::FieldSet<TurnSecondsText>& fields) {
        fields.Field("playerSeconds", &TurnSecondsText::playerSeconds).Field("rivalSeconds", &TurnSecondsText::rivalSeconds);
    }

    engine::Handle<uifw::Text> playerSeconds;
    engine::Handle<uifw::Text> rivalSeconds;

protected:
    void Update() override;

private:
    // What the texts show, so a frame in the same second writes nothing.
    int shownSeconds_ = -1;
    bool shownForPlayer_ = false;
};

}  // namespace Pvp
