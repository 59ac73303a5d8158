#pragma once

#include <string_view>

#include "engine/core/Component.h"

// A billboard: keeps its forward axis on the main camera. It is mirrored along its own x so that
// text and pictures facing the camera this way read the right way round.
class LookAtCamera : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LookAtCamera";

protected:
    void Start() override;
    void Update() override;
};
