#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "game/meta/arsenal/DisplayTurn.h"

// Turns a scope model for display: (-10, 0, -20) degrees per second, 1.4 times over.
class ScopeRotate : public DisplayTurn {
public:
    static constexpr std::string_view kTypeName = "ScopeRotate";
    static void Describe(engine::FieldSet<ScopeRotate>&) {}
    static constexpr engine::Vector3 kDegreesPerSecond{-14, 0, -28};

    ScopeRotate() : DisplayTurn(kDegreesPerSecond) {}
};
