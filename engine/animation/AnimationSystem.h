#pragma once

#include <vector>

#include "engine/core/World.h"

namespace engine {

class Animator;

// The world's animation: evaluates every enabled animator of an active object once a frame,
// after the routines and before LateUpdate, by the scaled frame time times its speed.
class AnimationSystem : public WorldSystem {
public:
    // Animators take part while they are enabled.
    void Register(Animator& animator);
    void Unregister(Animator& animator);

    void AfterRoutines() override;

private:
    void Compact();

    // Unregistering leaves a gap, closed after the frame's pass, so animators can come and go
    // while events and behaviours run.
    std::vector<Animator*> animators_;
    bool hasGaps_ = false;
};

}  // namespace engine
