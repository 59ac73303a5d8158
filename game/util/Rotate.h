#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A turntable: turns its object about the world vertical at 100 degrees per second, keeping the
// x and z angles it started with.
class Rotate : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Rotate";
    static constexpr float kDegreesPerSecond = 100;
    static void Describe(engine::FieldSet<Rotate>& fields) { fields.Field("angle", &Rotate::angle); }

    engine::Vector3 angle;  // Euler degrees written to the object; y grows without wrapping

protected:
    void Start() override;
    void Update() override;
};
