#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/InputState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class ContentLibrary;
class SceneBuild;
class Template;

// The progress of a scene load or unload. A load builds its scene a few root objects a frame
// (progress rising to 0.9), then is held before activation while allowSceneActivation is false;
// its objects get Awake and OnEnable when it activates, all in the same frame.
struct SceneOperation {
    std::string sceneName;
    bool allowSceneActivation = true;
    bool isDone = false;
    bool failed = false;
    float progress = 0;
    std::string error;
};

// A part of the engine that steps with the world, such as physics.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void BeginFrame() {}        // once a frame, after the clocks moved, before input
    virtual void AfterFixedUpdate() {}  // once a physics step, after FixedUpdate
    virtual void AfterRoutines() {}     // once a frame, after the routines, before LateUpdate
    virtual void EndOfFrame() {}        // once a frame, after rendering, before destructions
    virtual void OnObjectDestroyed(GameObject&) {}
};

// Everything that runs: scenes and their objects, time, input and routines, stepped frame by
// frame by a front end. One world is current at a time.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    static World& Current();
    static bool HasCurrent();

    // Frames
    void Step(float unscaledDeltaTime);
    void SetRenderCallback(std::function<void()> render) { render_ = std::move(render); }
    void Shutdown();  // as on quit: every scene unloaded, every component destroyed

    // Subsystems
    TimeState& time() { return time_; }
    InputFeed& inputFeed() { return inputFeed_; }
    const InputState& input() const { return input_; }
    RoutineScheduler& routines() { return routines_; }
    ContentLibrary& content() { return *content_; }
    void AddSystem(WorldSystem& system) { systems_.push_back(&system); }
    void RemoveSystem(WorldSystem& system);
    // A system the world owns, made on first use (physics, animation, audio).
    template <class System>
    System& Get() {
        for (const auto& owned : ownedSystems_)
            if (auto* found = dynamic_cast<System*>(owned.get())) return *found;
        ownedSystems_.push_back(std::make_unique<System>());
        AddSystem(*ownedSystems_.back());
        return static_cast<System&>(*ownedSystems_.back());
    }
    Vector2 screenSize{1280, 720};

    // Scenes. Loads and unloads run at the end of the frame; each is traced ("scene": "load X",
    // "activate X", "unload X").
    static constexpr std::size_t kSceneRootsPerFrame = 4;
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene* FindScene(std::string_view name) const;
    // Loads started and not yet activated (held ones too): the window shows that it is loading.
    bool IsLoadingScene() const { return !pendingLoads_.empty(); }
    bool IsLoadingScene(std::string_view name) const;
    Scene* activeScene() const;
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    void MarkSurvivesLoads(GameObject& object);

    // Objects
    GameObject* Create(std::string name, Scene* scene);  // an empty active root in `scene`
    // A copy, woken before it is handed back; none when it does not build, or when one of its
    // own components destroyed it as it woke.
    GameObject* Instantiate(const GameObject& original, Transform* parent);
    GameObject* Instantiate(const Template& source, Transform* parent);
    void Destroy(GameObject& object, float delay);
    void Destroy(Component& component, float delay);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    std::size_t objectCount() const { return objects_.size(); }

    // Used by objects, components and the content builder
    GameObject& NewObject(std::string name);  // staged: inactive until placed
    // None when the new component's Awake or OnEnable destroyed it or its object.
    Component* AddComponent(GameObject& object, const ComponentType& type);
    void PlaceRoot(GameObject& root, Scene* scene, Transform* parent);  // leaves staging, runs Awake/OnEnable
    void RefreshActivation(GameObject& object);
    void SetComponentEnabled(Component& component, bool enabled);

private:
    struct PendingDestroy {
        Handle<GameObject> object;
        Handle<Component> component;
        double dueTime;
    };

    template <class Call>
    void ForEachSystem(Call call);
    void RunStarts();
    void RunFixedSteps();
    void CallEach(void (Component::*hook)(), std::string_view hookName);
    void RunDestructions();
    GameObject* PlaceCopy(GameObject& copy, Scene* scene, Transform* parent, const std::string& what);
    void RunSceneOperations();
    void RunLoads();
    void RunUnloads();
    struct PendingLoad;
    bool BuildLoad(PendingLoad& load, std::string& error);
    void ActivateLoad(PendingLoad& load);
    bool IsLoadedAgain(const Scene& scene) const;  // a copy is loaded, and the scene is loadable once
    void DestroyRoots(Scene& scene);
    void UnloadScene(Scene& scene);

    void PropagateActivation(GameObject& object, bool parentActive);
    // The new state of a whole subtree first, so that every hook sees the hierarchy as it now is
    // (an Awake finds its children and the rest of its scene active); then the hooks.
    void MarkActivation(GameObject& object, bool parentActive, std::vector<Handle<GameObject>>& changed);
    void RunActivationHooks(const std::vector<Handle<GameObject>>& changed);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void ReleaseObject(GameObject& object);
    void RemoveFromUpdateList(Component& component);
    void CompactUpdateList();

    TimeState time_;
    InputFeed inputFeed_;
    InputState input_;
    RoutineScheduler routines_;
    std::unique_ptr<ContentLibrary> content_;
    std::vector<WorldSystem*> systems_;
    std::vector<std::unique_ptr<WorldSystem>> ownedSystems_;
    std::function<void()> render_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* survivorScene_ = nullptr;
    struct PendingLoad {
        std::shared_ptr<SceneOperation> operation;
        std::unique_ptr<SceneBuild> build;  // while its roots are being built
        std::unique_ptr<Scene> scene;       // built, waiting for activation
    };
    std::vector<PendingLoad> pendingLoads_;
    std::vector<std::shared_ptr<SceneOperation>> pendingUnloads_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> updateList_;
    bool updateListHasHoles_ = false;
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<Handle<Component>> startsNow_;
    std::vector<PendingDestroy> pendingDestroys_;
};

// Game-code spellings of the world's object operations.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
void DestroyImmediate(GameObject* object);
void DontDestroyOnLoad(GameObject& object);

template <class T>
T* FindObjectOfType() {
    for (const auto& scene : World::Current().scenes()) {
        if (!scene->isLoaded()) continue;
        for (GameObject* root : scene->rootObjects())
            if (T* found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    for (const auto& scene : World::Current().scenes()) {
        if (!scene->isLoaded()) continue;
        for (GameObject* root : scene->rootObjects()) {
            auto more = root->GetComponentsInChildren<T>();
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

}  // namespace engine
