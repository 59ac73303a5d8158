/*
 * Passes a component's enable switch and its routines on to the current world, with Invoke built
 * on StartCoroutine so that a delayed call on an inactive object is likewise refused with id 0.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

namespace engine {

Component::~Component() { MarkDead(); }

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (World::HasCurrent()) World::Current().SetComponentEnabled(*this, enabled);
    else enabled_ = enabled;
}

bool Component::isActiveAndEnabled() const { return running_; }

RoutineId Component::StartCoroutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) {
        Log::Warning("routine not started: object \"" + gameObject_->name() + "\" is inactive");
        return 0;
    }
    // The scheduler reads the component's life token as a plain flag.
    const std::shared_ptr<LifeToken>& life = Life();
    // The aliasing shared_ptr points at the flag but shares ownership of the whole token, so the
    // flag stays readable after the component itself is gone.
    return World::Current().routines().Start({this, std::shared_ptr<const bool>(life, &life->alive)},
                                             std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { World::Current().routines().Stop(id); }

void Component::StopAllCoroutines() { World::Current().routines().StopAllOf(this); }

namespace {
// Both parameters are taken by value because the coroutine frame outlives Invoke; references would
// dangle once it returned.
Routine CallLater(std::function<void()> call, float delay) {
    co_await WaitForSeconds{delay};
    call();
}
}  // namespace

RoutineId Component::Invoke(std::function<void()> call, float delay) {
    return StartCoroutine(CallLater(std::move(call), delay));
}

}  // namespace engine
