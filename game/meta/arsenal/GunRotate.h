#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "game/meta/arsenal/DisplayTurn.h"

// Turns a rifle model for display: (-10, 0, 20) degrees per second, 1.2 times over.
class GunRotate : public DisplayTurn {
public:
    static constexpr std::string_view kTypeName = "GunRotate";
    static void Describe(engine::FieldSet<GunRotate>&) {}
    static constexpr engine::Vector3 kDegreesPerSecond{-12, 0, 24};

    GunRotate() : DisplayTurn(kDegreesPerSecond) {}
};
