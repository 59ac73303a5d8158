/*
 * Stores one burst's size and time instead of single particles, so its live count falls to zero
 * all at once.
 */
#include "engine/render/ParticleSystem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

namespace engine {

void ParticleSystem::Describe(FieldSet<ParticleSystem>& fields) {
    fields.Field("color", &ParticleSystem::color)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("size", &ParticleSystem::size);
}

void ParticleSystem::Emit(int count) {
    if (count < 0) {
        Log::Warning("particles of \"" + gameObject().name() + "\": cannot emit " + std::to_string(count));
        return;
    }
    // At a new time, a zero passed on would replace a live burst with an empty one.
    if (count == 0) return;
    // Three then two at one time make a burst of 5; four at a later time replace it with 4.
    const float now = Time::time();
    // Several calls at one moment make one burst.
    lastBurst_ = now == lastEmitTime_ ? lastBurst_ + count : count;
    lastEmitTime_ = now;
    emittedCount_ += count;
}

int ParticleSystem::liveCount() const {
    if (lastEmitTime_ < 0 || Time::time() - lastEmitTime_ >= lifetime) return 0;
    return lastBurst_;
}

}  // namespace engine
