// A routine's life is cheap on the heap: what starting one and seeing it end allocate, counted
// with the benchmarks' counter, once the scheduler has run routines before.
#include <gtest/gtest.h>

#include <string_view>

#include "bench/AllocationCounter.h"
#include "engine/content/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "support/game/GameWorldFixture.h"

namespace {

class RoutineOwnerProbe : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RoutineOwnerProbe";
    static void Describe(engine::FieldSet<RoutineOwnerProbe>&) {}
};

engine::Routine WaitAFrame() { co_await engine::NextFrame{}; }
engine::Routine EndAtOnce() { co_return; }

class RoutineLifeAllocationTest : public GameWorldFixture {
protected:
    RoutineLifeAllocationTest() {
        engine::TypeRegistry::Register<RoutineOwnerProbe>();
        owner_ = engine::GameObject::Create("Owner")->AddComponent<RoutineOwnerProbe>();
    }
    // The heap blocks of `count` routines started together, run a frame and ended.
    long long BlocksOfALife(int count) {
        const long long before = AllocationCount();
        for (int i = 0; i < count; ++i) owner_->StartCoroutine(WaitAFrame());
        Frames(2);
        return AllocationCount() - before;
    }
    RoutineOwnerProbe* owner_ = nullptr;
};

// Each routine takes its coroutine frame and nothing more: the scheduler keeps its records of
// ended routines for the next ones.
TEST_F(RoutineLifeAllocationTest, ARoutineTakesOnlyItsFrameOnceTheSchedulerIsWarm) {
    BlocksOfALife(3);
    const long long framesAlone = BlocksOfALife(0);
    EXPECT_EQ(BlocksOfALife(3) - framesAlone, 3);
    EXPECT_EQ(BlocksOfALife(1) - framesAlone, 1);
}

TEST_F(RoutineLifeAllocationTest, ARoutineThatEndsAtOnceTakesOnlyItsFrame) {
    owner_->StartCoroutine(EndAtOnce());
    const long long before = AllocationCount();
    owner_->StartCoroutine(EndAtOnce());
    EXPECT_EQ(AllocationCount() - before, 1);
}

}  // namespace
