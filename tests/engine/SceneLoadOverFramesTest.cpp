/*
 * Tests a scene with too many roots to build in one frame: the roots are built out of sight over
 * several frames and wake together in the frame that activates the scene. The fixture writes a
 * generated scene into the content, and the tests load it, step through the build and check the
 * operation, the world, the journal and the trace.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "FieldHolder.h"
#include "engine/core/SceneManager.h"
#include "support/engine/ContentFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::World;
using Entries = Journal::Entries;

// More roots than a frame builds: the load takes several frames.
constexpr int kRoots = 2 * static_cast<int>(World::kSceneRootsPerFrame) + 1;
// Two full frames and one for the root left over. At 4 roots a frame, which the progress check
// below expects, kRoots is 9 and is built as 4 + 4 + 1.
constexpr int kBuildFrames = 3;

std::string RootName(int i) { return "Root " + std::to_string(i); }

// A scene of `count` roots, each with a quiet probe; the first names the last, `lastRoot` stands
// in for the last root's description.
std::string ManyRoots(int count, const std::string& lastRoot = "") {
    std::string objects = R"({"name": "Root 0", "components": [{"Probe": {"quiet": true}},
                            {"FieldHolder": {"target": ")" + RootName(count - 1) + R"("}}]})";
    // Root 0 is written above, so `lastRoot` takes effect from a count of 2 on.
    for (int i = 1; i < count; ++i) {
        const bool last = i == count - 1;
        objects += ",\n" + (last && !lastRoot.empty()
                                ? lastRoot
                                : R"({"name": ")" + RootName(i) + R"(", "components": [{"Probe": {"quiet": true}}]})");
    }
    return R"({"objects": [)" + objects + "]}";
}

// The journal of an activation: a root gets its OnEnable right after its own Awake, before the
// next root wakes.
Entries AwakeningOf(int count) {
    Entries entries;
    for (int i = 0; i < count; ++i) {
        entries.push_back(RootName(i) + ".Awake");
        entries.push_back(RootName(i) + ".OnEnable");
    }
    return entries;
}

class SceneLoadOverFramesTest : public EngineTest {
protected:
    SceneLoadOverFramesTest() {
        content.Write("project.json", R"({"tags": [], "layers": []})");
        content.Write("scenes/Big.json", ManyRoots(kRoots));
    }

    ContentFixture content;
};

TEST_F(SceneLoadOverFramesTest, ASceneOfManyRootsBuildsOverSeveralFramesAndActivatesAtOnce) {
    const auto operation = SceneManager::LoadSceneAsync("Big");
    std::vector<float> progress;
    for (int frame = 1; frame < kBuildFrames; ++frame) {
        Step();
        progress.push_back(operation->progress);
        EXPECT_FALSE(operation->isDone) << "frame " << frame;
        EXPECT_EQ(GameObject::Find("Root 0"), nullptr) << "a scene is not seen before it activates";
        EXPECT_TRUE(Journal::Take().empty()) << "nothing wakes before the scene activates";
    }
    ASSERT_EQ(progress.size(), 2u);
    // Building fills the first 0.9 of the progress in proportion to the roots built: 4 of 9 give
    // 0.4 and 8 of 9 give 0.8. The jump to 1 comes with activation.
    EXPECT_FLOAT_EQ(progress[0], 0.9f * 4 / kRoots);
    EXPECT_FLOAT_EQ(progress[1], 0.9f * 8 / kRoots);

    Step();
    EXPECT_TRUE(operation->isDone);
    EXPECT_FALSE(operation->failed);
    EXPECT_EQ(operation->progress, 1.0f);
    EXPECT_EQ(Journal::Take(), AwakeningOf(kRoots));
    ASSERT_NE(SceneManager::GetSceneByName("Big"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Big")->rootObjects().size(), static_cast<std::size_t>(kRoots));
    // A reference to a root built frames later is bound.
    EXPECT_EQ(GameObject::Find("Root 0")->GetComponent<FieldHolder>()->target.Get(), GameObject::Find(RootName(kRoots - 1)));
}

TEST_F(SceneLoadOverFramesTest, AHeldLoadStaysHeldOverManyFramesThenActivatesWhenReleased) {
    const auto operation = SceneManager::LoadSceneAsync("Big");
    operation->allowSceneActivation = false;
    // The build is over after three frames; from then on the load waits at 0.9, still hidden from
    // look-ups.
    Step(300);
    EXPECT_FALSE(operation->isDone);
    EXPECT_FLOAT_EQ(operation->progress, 0.9f);
    EXPECT_EQ(SceneManager::GetSceneByName("Big"), nullptr);
    EXPECT_TRUE(Journal::Take().empty());

    operation->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(operation->isDone);
    EXPECT_EQ(Journal::Take(), AwakeningOf(kRoots));
    // The long hold adds no records: the load and the activation are traced once each.
    EXPECT_EQ(traces.Records("scene"), (std::vector<std::string>{"load Big", "activate Big"}));
}

TEST_F(SceneLoadOverFramesTest, ARootThatDoesNotBuildFailsTheLoadAndLeavesNothingBehind) {
    content.Write("scenes/Broken.json", ManyRoots(kRoots, R"({"name": "Last", "components": [{"NoSuchType": {}}]})"));
    const auto operation = SceneManager::LoadSceneAsync("Broken");
    // The bad root is the last, index 8, so the load fails in its third frame, when eight roots
    // exist already. They have not been awake, so discarding them leaves the journal empty.
    Step(kBuildFrames);
    EXPECT_TRUE(operation->isDone);
    EXPECT_TRUE(operation->failed);
    EXPECT_NE(operation->error.find("scenes/Broken.json"), std::string::npos) << operation->error;
    EXPECT_NE(operation->error.find("objects[" + std::to_string(kRoots - 1) + "]"), std::string::npos)
        << operation->error;
    EXPECT_EQ(world.objectCount(), 0u) << "the roots built in earlier frames are discarded";
    EXPECT_TRUE(Journal::Take().empty());
}

TEST_F(SceneLoadOverFramesTest, ShuttingDownDuringABuildDiscardsWhatWasBuilt) {
    SceneManager::LoadSceneAsync("Big");
    Step();
    // Roots of an unfinished build count as objects of the world although the scene is not active
    // yet.
    EXPECT_GT(world.objectCount(), 0u);
    // What was built has not been awake, so it gets neither OnDisable nor OnDestroy.
    world.Shutdown();
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_TRUE(Journal::Take().empty());
}

TEST_F(SceneLoadOverFramesTest, ScenesAreTracedAsTheyLoadActivateAndUnload) {
    SceneManager::LoadSceneAsync("Big");
    Step(kBuildFrames);
    SceneManager::UnloadSceneAsync("Big");
    // Both requests are made before the Step. The first takes the scene away, and the second
    // leaves no trace record.
    SceneManager::UnloadSceneAsync("Big");
    Step();
    EXPECT_EQ(traces.Records("scene"), (std::vector<std::string>{"load Big", "activate Big", "unload Big"}))
        << "an unload of a scene that is not loaded is no unload";
}

}  // namespace
}  // namespace enginetest
