/*
 * Holds pointers to the registered animators and walks them in AfterRoutines. Unregistering only
 * blanks an entry, so indices stay valid when an evaluation adds or removes animators; the blanks
 * are erased after the walk.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace engine {

void AnimationSystem::Register(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
    const auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    *it = nullptr;
    hasGaps_ = true;
}

void AnimationSystem::AfterRoutines() {
    const float deltaTime = Time::deltaTime();
    // Animators enabled during the pass are evaluated from the next frame.
    const std::size_t count = animators_.size();
    // Uses an index, since Evaluate can run code that registers another animator and makes the
    // vector reallocate.
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* animator = animators_[i]) animator->Evaluate(deltaTime * animator->speed);
    if (hasGaps_) Compact();
}

void AnimationSystem::Compact() {
    std::erase(animators_, nullptr);
    hasGaps_ = false;
}

}  // namespace engine
