#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Text.h"

namespace MiniGame {

class FreeWheel;

// The free wheel's spin button says what the next spin takes: "Spin" for the day's free one,
// "Spin (video)" for the two after a rewarded video, "Tomorrow" once the day's three are spent.
class FreeSpinLabel : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FreeSpinLabel";
    static void Describe(engine::FieldSet<FreeSpinLabel>& fields) {
        fields.Field("wheel", &FreeSpinLabel::wheel).Field("label", &FreeSpinLabel::label);
    }

    static const char* LabelFor(int spinsToday);

    engine::Handle<FreeWheel> wheel;
    engine::Handle<uifw::Text> label;

protected:
    void Update() override;
};

}  // namespace MiniGame
