#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

// The range's button back to the menu: the training entrance's own leaving, as Escape does.
class LeaveRangeButton : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LeaveRangeButton";
    static void Describe(engine::FieldSet<LeaveRangeButton>& fields) { fields.Method("Leave", &LeaveRangeButton::Leave); }

    void Leave();
};
