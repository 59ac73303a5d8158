// Physics hot paths: a ray cast and a physics step with one moving sphere, against a growing
// number of colliders. Both should grow linearly and allocate nothing.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kColumns = 32;

// `count` colliders in a wall of rows at depth 50, spheres and turned boxes in turn, every
// other one on the "Target" layer.
void BuildWall(long long count) {
    for (long long i = 0; i < count; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Collider");
        const float column = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
        object->transform().SetPosition({column * 2 - kColumns, row * 2, 50});
        object->SetLayer(i % 2 ? "Target" : "Default");
        if (i % 4 < 2) {
            object->AddComponent<engine::SphereCollider>();
        } else {
            object->transform().SetEulerAngles({0, 30, 10});
            object->AddComponent<engine::BoxCollider>();
        }
    }
}

void BM_Raycast(benchmark::State& state) {
    engine::World world;
    BuildWall(state.range(0));
    const engine::Ray ray{{0.3f, 0.2f, 0}, engine::Vector3{0.01f, 0.005f, 1}.Normalized()};
    const long long before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Physics::Raycast(ray, 100, {"Target"}));
    state.counters["allocations_per_cast"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Raycast)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

// One physics step per frame, a sphere with a body sliding to and fro along the wall's first
// row, so that contacts keep beginning and ending.
void BM_PhysicsStep(benchmark::State& state) {
    engine::World world;
    BuildWall(state.range(0));
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->AddComponent<engine::SphereCollider>()->radius = 0.4f;
    ball->AddComponent<engine::Rigidbody>();
    float x = 0;
    auto slide = [&] {
        x = x > kColumns ? -kColumns : x + 0.75f;
        ball->transform().SetPosition({x, 0, 50});
        world.Step(0.02f);
    };
    // Once along the whole row first: past every Start and every first contact.
    for (int i = 0; i < 4 * kColumns; ++i) slide();

    const long long before = AllocationCount();
    for (auto _ : state) slide();
    state.counters["allocations_per_step"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PhysicsStep)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

}  // namespace
