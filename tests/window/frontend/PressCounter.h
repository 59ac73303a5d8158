#pragma once

#include <string_view>

#include "engine/content/ComponentType.h"

// What a button press reaches in the input tests: counts its calls.
class PressCounter : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PressCounter";
    static void Describe(engine::FieldSet<PressCounter>& fields) { fields.Method("Count", &PressCounter::Count); }
    void Count() { ++presses; }
    int presses = 0;
};
