// A steady frame of the main menu allocates nothing on the heap: not its pages, not the music
// director choosing the next clip, not the services. Counted with the benchmarks' counter.
#include <gtest/gtest.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/TraceSink.h"
#include "game/GameStartup.h"
#include "game/data/GameData.h"
#include "support/game/GameWorldFixture.h"

namespace {

constexpr int kServiceStartUpFrames = 3 * 60;  // the ads' initialisation and first loads answer
constexpr int kSteadyFrames = 25 * 60;         // the music director replaces a clip every 10 s

class SteadyMenuAllocationTest : public GameWorldFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // Heap allocations over the steady frames, with no trace sink, as the game runs.
    long long AllocationsOverSteadyFrames() {
        engine::TraceSink* recorder = engine::TraceSink::Install(nullptr);
        const long long before = AllocationCount();
        Frames(kSteadyFrames);
        const long long allocations = AllocationCount() - before;
        engine::TraceSink::Install(recorder);
        return allocations;
    }
};

// The page shown ("" for the home page as the menu opens).
TEST_P(SteadyMenuAllocationTest, AMenuPageFrameAllocatesNothing) {
    GameData::SetTutorialIndex(3);  // past the tutorial's cards
    std::string error;
    ASSERT_TRUE(StartGame(*world_, error)) << error;
    Frames(kServiceStartUpFrames);
    if (!GetParam().empty()) {
        // Look-ups see active objects only: the page is found below the canvas.
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        engine::Transform* page = canvas->transform().Find(GetParam());
        ASSERT_NE(page, nullptr) << GetParam();
        page->gameObject().SetActive(true);
    }
    Frames(10);  // past every item's start

    EXPECT_EQ(AllocationsOverSteadyFrames(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, SteadyMenuAllocationTest, ::testing::Values("", "Arsenal"),
                         [](const auto& info) { return info.param.empty() ? std::string("Home") : info.param; });

}  // namespace
