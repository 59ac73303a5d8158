#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A burst of particles: the engine counts what was emitted and when; the front end draws the
// live ones as small quads that fade over `lifetime`.
class ParticleSystem : public Component {
public:
    static constexpr std::string_view kTypeName = "ParticleSystem";
    static void Describe(FieldSet<ParticleSystem>& fields);

    void Emit(int count);
    int emittedCount() const { return emittedCount_; }
    int liveCount() const;  // emitted within the last `lifetime` seconds
    float lastEmitTime() const { return lastEmitTime_; }

    Color color{1, 0.8f, 0.3f, 1};
    float lifetime = 0.1f;
    float size = 0.05f;

private:
    int emittedCount_ = 0;
    int lastBurst_ = 0;
    float lastEmitTime_ = -1;
};

}  // namespace engine
