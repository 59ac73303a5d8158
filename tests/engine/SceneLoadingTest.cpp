/*
 * Tests loading and unloading whole scenes: when a request takes effect, in what order objects
 * wake and go, which scene is active, what look-ups find, and how a refused request reports its
 * reason. The fixture writes two small scenes that share the names "Camera" and "Title", so that
 * look-ups have to choose between them. A request returns an operation at once and the work is
 * done at the end of a frame, so the tests ask, Step, and then check the operation, the world's
 * scenes and the journal.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"
#include "support/engine/ContentFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::SceneManager;
using Entries = Journal::Entries;

constexpr const char* kProject = R"({"tags": ["Crate", "Enemy"], "layers": ["Targets"]})";

// Four objects. Two probes wake, the camera's and the title's; the one on "Hidden" sits on an
// inactive object and stays out of the journal.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "components": [{"Probe": {"label": "menu camera", "quiet": true}}]},
  {"name": "Ui", "children": [
    {"name": "Title", "tag": "Crate", "components": [{"Probe": {"label": "menu title", "quiet": true}}]},
    {"name": "Hidden", "tag": "Crate", "active": false, "components": [{"Probe": {"quiet": true}}]}
  ]}
]})";

// Four objects and two probes again. "Title" has no probe, and the camera comes last, so the
// target wakes before it.
constexpr const char* kRange = R"({"objects": [
  {"name": "Targets", "children": [
    {"name": "Target", "tag": "Enemy", "components": [{"Probe": {"label": "target", "quiet": true}}]},
    {"name": "Title", "tag": "Crate"}
  ]},
  {"name": "Camera", "tag": "MainCamera", "components": [{"Probe": {"label": "range camera", "quiet": true}}]}
]})";

class SceneLoadingTest : public EngineTest {
protected:
    SceneLoadingTest() {
        content.Write("project.json", kProject);
        content.Write("scenes/Menu.json", kMenu);
        content.Write("scenes/Range.json", kRange);
    }

    // Loads the scenes one after another and runs a frame so that their objects have started.
    void LoadAndSettle(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const auto operation = SceneManager::LoadSceneAsync(name);
            Step();
            // A failed ASSERT leaves this helper but not the test that called it, which runs on
            // without the scene.
            ASSERT_TRUE(operation->isDone && !operation->failed) << name << ": " << operation->error;
        }
        // Objects wake in the frame that loads them and get Start in the next one, so one more
        // frame is needed after the last load.
        Step();
        Journal::Take();
    }

    // The operation is over and failed; its error and a log line say `reason`.
    void ExpectFailure(const engine::SceneOperation& operation, const std::string& reason) const {
        EXPECT_TRUE(operation.isDone);
        EXPECT_TRUE(operation.failed);
        EXPECT_NE(operation.error.find(reason), std::string::npos) << operation.error;
        EXPECT_TRUE(traces.Contains("log", reason));
    }

    // The names come in the order the world keeps its scenes, which the tests compare as load
    // order; a scene loaded twice is listed twice.
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (const auto& scene : world.scenes()) names.push_back(scene->name());
        return names;
    }

    ContentFixture content;
};

// Writes "none" for a null pointer, so a look-up that finds nothing can be compared like the
// others. A path begins with the name of the scene.
std::vector<std::string> PathsOf(const std::vector<GameObject*>& objects) {
    std::vector<std::string> paths;
    for (const GameObject* object : objects) paths.push_back(object ? object->Path() : "none");
    return paths;
}

TEST_F(SceneLoadingTest, ASceneLoadsAtTheEndOfTheFrameAndStartsOnTheNext) {
    world.SetRenderCallback([] { Journal::Record("render"); });
    const auto operation = SceneManager::LoadSceneAsync("Menu");
    EXPECT_FALSE(operation->isDone);
    EXPECT_EQ(GameObject::Find("Camera"), nullptr);

    Step();
    EXPECT_TRUE(operation->isDone);
    EXPECT_FALSE(operation->failed);
    EXPECT_EQ(operation->progress, 1.0f);
    // "render" comes first: the scene activates after the frame has been drawn, so its objects are
    // first drawn in the next frame, after their Start.
    EXPECT_EQ(Journal::Take(), (Entries{"render", "menu camera.Awake", "menu camera.OnEnable", "menu title.Awake",
                                        "menu title.OnEnable"}));
    ASSERT_NE(SceneManager::GetSceneByName("Menu"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::GetSceneByName("Menu"));
    EXPECT_NE(GameObject::Find("Camera"), nullptr);

    Step();
    EXPECT_EQ(Journal::Take(), (Entries{"menu camera.Start", "menu title.Start", "render"}));
}

TEST_F(SceneLoadingTest, AnAwakeSeesTheWholeSceneAndHierarchyActive) {
    content.Write("scenes/Awakening.json", R"({"objects": [
      {"name": "Early", "components": [{"Seeker": {"seek": "Late"}}],
       "children": [{"name": "Child", "components": [{"Probe": {"quiet": true}}]}]},
      {"name": "Late", "components": [{"Seeker": {"seek": "Child"}}]}
    ]})");
    SceneManager::LoadSceneAsync("Awakening");
    Step();
    // Early's entries come before Child.Awake, yet it finds Late, a later root, and counts the
    // probe on its own child: the whole scene is in place and active before the first Awake. Late
    // has no child, so it counts 0.
    EXPECT_EQ(Journal::Take(), (Entries{"Early finds Late: yes", "Early sees probes: 1", "Child.Awake",
                                        "Child.OnEnable", "Late finds Child: yes", "Late sees probes: 0"}));

    std::string error;
    content.Write("templates/Early.json", R"({"name": "Copy", "components": [{"Seeker": {"seek": "Copy"}}],
      "children": [{"name": "Child", "components": [{"Probe": {"quiet": true}}]}]})");
    // Instantiating a template keeps the same rule, but wakes the copy within the call, so no Step
    // is needed before the check.
    engine::Instantiate(*world.content().FindTemplate("Early", error));
    EXPECT_EQ(Journal::Take(),
              (Entries{"Copy finds Copy: yes", "Copy sees probes: 1", "Child.Awake", "Child.OnEnable"}));
}

TEST_F(SceneLoadingTest, LoadingIsAdditiveAndKeepsTheActiveScene) {
    LoadAndSettle({"Menu", "Range"});
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu", "Range"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    // New objects go into the active scene, which is still the first one loaded and not the
    // latest.
    EXPECT_EQ(GameObject::Create("Made later")->scene()->name(), "Menu");
    world.SetActiveScene(*SceneManager::GetSceneByName("Range"));
    EXPECT_EQ(GameObject::Create("Made after the switch")->scene()->name(), "Range");
}

TEST_F(SceneLoadingTest, AHeldLoadWaitsForItsReleaseAndHoldsTheLoadsBehindIt) {
    const auto menu = SceneManager::LoadSceneAsync("Menu");
    menu->allowSceneActivation = false;
    // This load has no hold of its own, but it stands behind the menu in the queue and must wait
    // with it.
    const auto range = SceneManager::LoadSceneAsync("Range");
    Step(3);
    EXPECT_FALSE(menu->isDone);
    EXPECT_FLOAT_EQ(menu->progress, 0.9f);
    EXPECT_FALSE(range->isDone);
    EXPECT_TRUE(Journal::Take().empty()) << "nothing is awake before the scene activates";
    EXPECT_EQ(GameObject::Find("Camera"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Menu"), nullptr);

    menu->allowSceneActivation = true;
    // One frame is enough for both: the menu activates and the load behind it follows at once, in
    // the order they were asked for.
    Step();
    EXPECT_TRUE(menu->isDone && range->isDone);
    EXPECT_EQ(Journal::Take(), (Entries{"menu camera.Awake", "menu camera.OnEnable", "menu title.Awake",
                                        "menu title.OnEnable", "target.Awake", "target.OnEnable",
                                        "range camera.Awake", "range camera.OnEnable"}));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu", "Range"}));
}

TEST_F(SceneLoadingTest, ShuttingDownDropsAHeldLoad) {
    LoadAndSettle({"Menu"});
    // The returned operation is dropped right after the flag is set; the pending load still obeys
    // it.
    SceneManager::LoadSceneAsync("Range")->allowSceneActivation = false;
    Step();
    // Menu accounts for four objects, so a count above five has to include objects of the held
    // scene.
    EXPECT_GT(world.objectCount(), 5u) << "the held scene is built";
    world.Shutdown();
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_TRUE(world.scenes().empty());
    // Objects go in the reverse of the order in which they woke, the title before the camera.
    // Nothing of Range is listed, as it was not awake yet.
    EXPECT_EQ(Journal::Take(), (Entries{"menu title.OnDisable", "menu title.OnDestroy", "menu camera.OnDisable",
                                        "menu camera.OnDestroy"}));
}

TEST_F(SceneLoadingTest, UnloadingDestroysTheScenesObjectsAtTheEndOfTheFrame) {
    LoadAndSettle({"Menu", "Range"});
    const Handle<GameObject> target = GameObject::Find("Target");
    ASSERT_TRUE(target);

    const auto operation = SceneManager::UnloadSceneAsync("Range");
    EXPECT_FALSE(operation->isDone);
    // The request alone destroys nothing: the handle stays valid until the end of the frame.
    EXPECT_TRUE(target);
    Step();
    EXPECT_TRUE(operation->isDone);
    EXPECT_FALSE(operation->failed);
    // The camera is the later root, so it goes first; an object gets its OnDestroy right after its
    // OnDisable, before the next one is touched.
    EXPECT_EQ(Journal::Take(),
              (Entries{"range camera.OnDisable", "range camera.OnDestroy", "target.OnDisable", "target.OnDestroy"}));
    EXPECT_FALSE(target);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu"}));
    EXPECT_EQ(GameObject::Find("Targets"), nullptr);
    // The name "Camera" now leads to Menu's camera, which the unload of its namesake left in
    // place.
    EXPECT_EQ(GameObject::Find("Camera")->scene()->name(), "Menu");
}

TEST_F(SceneLoadingTest, ALoadOrUnloadNobodyWatchesStillHappens) {
    // The returned operations are thrown away here and below; a request does not depend on its
    // caller keeping them.
    SceneManager::LoadSceneAsync("Menu");
    SceneManager::LoadSceneAsync("Range");
    Step();
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu", "Range"}));
    SceneManager::UnloadSceneAsync("Menu");
    Step();
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Range"}));
}

TEST_F(SceneLoadingTest, AnUnloadAskedForWhileUnloadingComesNextFrame) {
    LoadAndSettle({"Menu", "Range"});
    // Runs in the middle of Range's unload. Requests made there wait for the next frame, which is
    // why Menu is still loaded after the first Step and gone after the second.
    GameObject::Find("Target")->GetComponent<Probe>()->on["OnDestroy"] = [](Probe&) {
        SceneManager::UnloadSceneAsync("Menu");
        SceneManager::UnloadSceneAsync("Menu");  // a second ask for the same scene fails harmlessly
    };
    SceneManager::UnloadSceneAsync("Range");
    Step();
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu"}));
    Step();
    EXPECT_TRUE(SceneNames().empty());
    EXPECT_TRUE(traces.Contains("log", "cannot unload scene \"Menu\": it is not loaded"));
}

TEST_F(SceneLoadingTest, UnloadingASceneThatIsNotLoadedFailsWithAWarning) {
    LoadAndSettle({"Menu"});
    const auto operation = SceneManager::UnloadSceneAsync("Range");
    Step();
    ExpectFailure(*operation, "\"Range\"");
    EXPECT_TRUE(traces.Contains("log", "cannot unload scene \"Range\""));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu"}));
}

TEST_F(SceneLoadingTest, ASceneThatIsLoadedAlreadyIsRefused) {
    struct Case {
        const char* name;
        bool settleFirst;  // the first copy is loaded and running before the second is asked for
    };
    for (const Case c : {Case{"after the first has loaded", true}, Case{"both asked for in one frame", false}}) {
        SCOPED_TRACE(c.name);
        // Without this, the log lines of the first case could satisfy the checks of the second.
        traces.Clear();
        if (c.settleFirst) LoadAndSettle({"Range"});
        else SceneManager::LoadSceneAsync("Range");
        // The count to expect afterwards. In the second case the first copy has been asked for but
        // not built, so its four objects are added to the present 0; in the first case they are
        // counted already.
        const std::size_t objects = world.objectCount() + (c.settleFirst ? 0 : 4);
        const auto again = SceneManager::LoadSceneAsync("Range");
        Step();
        ExpectFailure(*again, "it is loaded already");
        EXPECT_TRUE(traces.Contains("log", "scene \"Range\" could not be loaded: it is loaded already"));
        EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Range"}));
        EXPECT_EQ(world.objectCount(), objects) << "the refused copy leaves nothing behind";
        // The target's and the camera's probe, from the one copy that was let in.
        EXPECT_EQ(engine::FindObjectsOfType<Probe>().size(), 2u);
        // Empties the world so that the next case can load Range afresh; the world can be used
        // again after a shutdown.
        world.Shutdown();
        Journal::Take();
    }
}

TEST_F(SceneLoadingTest, ASceneLoadsAgainWhenItsFileAllowsItOrItsCopyIsUnloading) {
    content.Write("scenes/Banner.json", R"({"loadableMoreThanOnce": true, "objects": [{"name": "Banner"}]})");
    LoadAndSettle({"Banner", "Range"});
    const Handle<GameObject> oldTarget = GameObject::Find("Target");
    const auto banner = SceneManager::LoadSceneAsync("Banner");
    // Order matters here: the unload is asked for before the new load, so the old copy no longer
    // stands in its way.
    SceneManager::UnloadSceneAsync("Range");
    const auto range = SceneManager::LoadSceneAsync("Range");
    Step();
    EXPECT_FALSE(banner->failed) << banner->error;
    EXPECT_FALSE(range->failed) << range->error;
    // The new Range comes after the second Banner, because the old copy was taken out and the new
    // one added at the end.
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Banner", "Banner", "Range"}));
    EXPECT_FALSE(oldTarget) << "the unload took the old copy";
    EXPECT_NE(GameObject::Find("Target"), nullptr);
}

TEST_F(SceneLoadingTest, ObjectsMarkedToSurviveOutliveTheirScene) {
    LoadAndSettle({"Menu"});
    GameObject* camera = GameObject::Find("Camera");
    const Handle<GameObject> title = GameObject::Find("Ui/Title");
    engine::DontDestroyOnLoad(*camera);
    // Passing the parent, "Ui", takes "Title" and the inactive "Hidden" along. With the camera
    // moved too, Menu has no objects left to destroy.
    engine::DontDestroyOnLoad(title->transform().parent()->gameObject());  // a child goes with its root
    EXPECT_EQ(camera->scene()->name(), "DontDestroyOnLoad");

    SceneManager::UnloadSceneAsync("Menu");
    Step();
    EXPECT_TRUE(Journal::Take().empty()) << "nothing of the survivors was disabled";
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"DontDestroyOnLoad"}));
    EXPECT_EQ(GameObject::Find("Camera"), camera);
    EXPECT_TRUE(title);

    // Brings in a second camera and title beside the survivors, which tests which of the two a
    // look-up prefers.
    LoadAndSettle({"Menu"});
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"DontDestroyOnLoad", "Menu"}));
    EXPECT_EQ(GameObject::Find("Camera"), camera) << "the survivors' scene was loaded first";
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("MainCamera").size(), 2u);
    // The survivors' scene comes first in the list but is not the active one.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
}

TEST_F(SceneLoadingTest, LookUpsSeeActiveObjectsInLoadOrderThenHierarchyOrder) {
    LoadAndSettle({"Menu", "Range"});
    struct Case {
        const char* name;
        std::function<std::vector<GameObject*>()> find;
        std::vector<std::string> paths;
    };
    // Wraps a single result, null included, in a list so that all look-ups can share one table and
    // one comparison.
    auto one = [](GameObject* found) { return std::vector<GameObject*>{found}; };
    auto objectsOf = [](const std::vector<Probe*>& probes) {
        std::vector<GameObject*> objects;
        for (Probe* probe : probes) objects.push_back(&probe->gameObject());
        return objects;
    };
    // Where both scenes have a match, the one from Menu comes first because it was loaded first. A
    // path starts at a root object and leaves out the scene name, and "Ui/Target" finds nothing
    // because "Target" stands under "Targets".
    const Case cases[] = {
        {"Find by name", [&] { return one(GameObject::Find("Camera")); }, {"Menu/Camera"}},
        {"Find a child by name", [&] { return one(GameObject::Find("Title")); }, {"Menu/Ui/Title"}},
        {"Find by path", [&] { return one(GameObject::Find("Targets/Title")); }, {"Range/Targets/Title"}},
        {"Find an inactive one by name", [&] { return one(GameObject::Find("Hidden")); }, {"none"}},
        {"Find an inactive one by path", [&] { return one(GameObject::Find("Ui/Hidden")); }, {"none"}},
        {"Find a path that does not exist", [&] { return one(GameObject::Find("Ui/Target")); }, {"none"}},
        {"FindWithTag", [&] { return one(GameObject::FindWithTag("Crate")); }, {"Menu/Ui/Title"}},
        {"FindWithTag of no object", [&] { return one(GameObject::FindWithTag("Player")); }, {"none"}},
        {"FindGameObjectsWithTag", [&] { return GameObject::FindGameObjectsWithTag("Crate"); },
         {"Menu/Ui/Title", "Range/Targets/Title"}},
        {"FindGameObjectsWithTag across scenes", [&] { return GameObject::FindGameObjectsWithTag("MainCamera"); },
         {"Menu/Camera", "Range/Camera"}},
        {"FindObjectOfType", [&] { return one(&engine::FindObjectOfType<Probe>()->gameObject()); },
         {"Menu/Camera"}},
        {"FindObjectsOfType", [&] { return objectsOf(engine::FindObjectsOfType<Probe>()); },
         {"Menu/Camera", "Menu/Ui/Title", "Range/Targets/Target", "Range/Camera"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PathsOf(c.find()), c.paths);
    }

    // Switching off the parent hides "Title" from look-ups although its own flag is unchanged, so
    // the search goes on to the one in Range.
    GameObject::Find("Ui")->SetActive(false);
    EXPECT_EQ(PathsOf({GameObject::Find("Title")}), (std::vector<std::string>{"Range/Targets/Title"}));
    EXPECT_EQ(PathsOf(GameObject::FindGameObjectsWithTag("Crate")), (std::vector<std::string>{"Range/Targets/Title"}));
}

TEST_F(SceneLoadingTest, ASceneThatCannotBeLoadedFailsWithItsReason) {
    struct Case {
        const char* scene;
        const char* reason;
    };
    // "Missing" is a proper name without a file, so it fails on opening. The others are refused as
    // names, even "scenes/Menu", which resembles the path of a file that exists.
    const Case cases[] = {
        {"Missing", "scenes/Missing.json: cannot open"},
        {"../Menu", "\"../Menu\" is not a scene name"},
        {"scenes/Menu", "\"scenes/Menu\" is not a scene name"},
        {"", "\"\" is not a scene name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Clears the log so that the reason found below comes from this case.
        traces.Clear();
        EXPECT_FALSE(world.content().SceneExists(c.scene));
        const auto operation = SceneManager::LoadSceneAsync(c.scene);
        Step();
        ExpectFailure(*operation, c.reason);
        EXPECT_TRUE(traces.Contains("log", c.reason));
    }
    EXPECT_TRUE(world.content().SceneExists("Menu"));
    // The failed loads leave neither an empty scene nor stray objects in the world.
    EXPECT_TRUE(world.scenes().empty());
    EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
}  // namespace enginetest
