/*
 * Sets up what the engine tests share: the constructor registers the test components by type, so
 * that content can name them, and empties the journal left by the test before.
 */
#include "EngineTest.h"

#include "FieldHolder.h"
#include "Seeker.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"

namespace enginetest {

EngineTest::EngineTest() {
    engine::TypeRegistry::Register<Probe>();
    engine::TypeRegistry::Register<FieldHolder>();
    engine::TypeRegistry::Register<Seeker>();
    Journal::Clear();
}

void EngineTest::Step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) world.Step(seconds);
}

Probe& EngineTest::MakeProbe(std::string name) {
    return *engine::GameObject::Create(std::move(name))->AddComponent<Probe>();
}

Probe& EngineTest::MakeChildProbe(std::string name, engine::GameObject& parent) {
    engine::GameObject* child = engine::GameObject::Create(std::move(name));
    // The parent is set before the probe is added, so the probe starts out in its final place.
    child->transform().SetParent(&parent.transform(), false);
    return *child->AddComponent<Probe>();
}

}  // namespace enginetest
