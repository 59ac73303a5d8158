#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A model turning slowly for display: about the axis of its angular rate in its own frame, by
// the rate's length in degrees per second. Turning about one fixed axis makes the angle after
// a second the same at any frame rate.
class DisplayTurn : public engine::Component {
protected:
    explicit DisplayTurn(engine::Vector3 degreesPerSecond) : rate_(degreesPerSecond) {}
    void Update() override;

private:
    engine::Vector3 rate_;
};
