#include "engine/core/World.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"
#include "engine/system/TraceSink.h"

// The world's scenes: loading them a few roots a frame, activating, unloading, and the objects
// that survive loads. Frame stepping and the objects' lifecycle are in World.cpp.
namespace engine {
namespace {

// A load's progress once every object is built; the rest comes with activation.
constexpr float kSceneBuiltProgress = 0.9f;

void TraceSceneStep(std::string_view what, const std::string& scene) {
    TraceSink::Write("scene", std::string(what) + " " + scene);
}

}  // namespace

std::shared_ptr<SceneOperation> World::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<SceneOperation>();
    operation->sceneName = name;
    pendingLoads_.push_back({operation, nullptr, nullptr});
    TraceSceneStep("load", name);
    return operation;
}

std::shared_ptr<SceneOperation> World::UnloadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<SceneOperation>();
    operation->sceneName = name;
    pendingUnloads_.push_back(operation);
    return operation;
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_)
        if (scene->name() == name && scene->isLoaded()) return scene.get();
    return nullptr;
}

bool World::IsLoadingScene(std::string_view name) const {
    for (const PendingLoad& load : pendingLoads_)
        if (load.operation->sceneName == name) return true;
    return false;
}

Scene* World::activeScene() const {
    if (activeScene_ && activeScene_->isLoaded()) return activeScene_;
    for (const auto& scene : scenes_)
        if (scene->isLoaded() && scene.get() != survivorScene_) return scene.get();
    return nullptr;
}

void World::MarkSurvivesLoads(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (!survivorScene_) {
        scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
        survivorScene_ = scenes_.back().get();
        survivorScene_->activated_ = true;
    }
    if (root.scene_ == survivorScene_) return;
    if (root.scene_) std::erase(root.scene_->roots_, &root);
    root.scene_ = survivorScene_;
    survivorScene_->roots_.push_back(&root);
}

void World::RunSceneOperations() {
    RunLoads();
    RunUnloads();
}

void World::RunLoads() {
    // Loads activate in the order they were asked for; a held or unfinished one holds those
    // behind it, and only the first builds.
    while (!pendingLoads_.empty()) {
        PendingLoad& load = pendingLoads_.front();
        // The caller may have let go of the operation; it is reported on after the load is dropped.
        const std::shared_ptr<SceneOperation> operation = load.operation;
        if (!load.scene) {
            std::string error;
            if (!BuildLoad(load, error)) {
                Log::Error("scene \"" + operation->sceneName + "\" could not be loaded: " + error);
                operation->failed = true;
                operation->error = error;
                operation->isDone = true;
                pendingLoads_.erase(pendingLoads_.begin());
                continue;
            }
            if (!load.scene) break;  // more roots next frame
        }
        if (!operation->allowSceneActivation) break;
        // Out of the queue first: an Awake may ask for another load.
        PendingLoad ready = std::move(load);
        pendingLoads_.erase(pendingLoads_.begin());
        ActivateLoad(ready);
    }
}

bool World::BuildLoad(PendingLoad& load, std::string& error) {
    SceneOperation& operation = *load.operation;
    if (!load.build) load.build = content_->StartSceneBuild(operation.sceneName, error);
    if (!load.build || !load.build->BuildRoots(kSceneRootsPerFrame, error)) return false;
    operation.progress = kSceneBuiltProgress * load.build->fraction();
    if (!load.build->allBuilt()) return true;
    auto scene = std::make_unique<Scene>(operation.sceneName);
    if (!load.build->Finish(*scene, error)) return false;
    load.build.reset();
    if (IsLoadedAgain(*scene)) {
        // A second copy of most scenes is a mistake: two ranges, two bullets a shot.
        error = "it is loaded already, and its file does not set \"loadableMoreThanOnce\"";
        DestroyRoots(*scene);
        return false;
    }
    load.scene = std::move(scene);
    return true;
}

void World::ActivateLoad(PendingLoad& load) {
    const std::shared_ptr<SceneOperation>& operation = load.operation;
    Scene& scene = *load.scene;
    scenes_.push_back(std::move(load.scene));
    scene.activated_ = true;
    TraceSceneStep("activate", scene.name());
    std::vector<Handle<GameObject>> changed;
    for (GameObject* root : scene.roots_) MarkActivation(*root, true, changed);
    RunActivationHooks(changed);
    operation->progress = 1;
    operation->isDone = true;
}

void World::RunUnloads() {
    // Unloads asked for while these run (by OnDestroy hooks) wait for the next frame.
    std::vector<std::shared_ptr<SceneOperation>> unloads;
    unloads.swap(pendingUnloads_);
    for (const auto& operation : unloads) {
        Scene* scene = FindScene(operation->sceneName);
        if (!scene) {
            operation->failed = true;
            operation->error = "no loaded scene named \"" + operation->sceneName + "\"";
            Log::Warning("cannot unload scene \"" + operation->sceneName + "\": it is not loaded");
        } else {
            TraceSceneStep("unload", scene->name());
            UnloadScene(*scene);
        }
        operation->progress = 1;
        operation->isDone = true;
    }
}

bool World::IsLoadedAgain(const Scene& scene) const {
    if (scene.loadableMoreThanOnce() || !FindScene(scene.name())) return false;
    // A copy that is on its way out (unloaded in this frame, after the loads) does not count.
    return std::none_of(pendingUnloads_.begin(), pendingUnloads_.end(),
                        [&scene](const auto& unload) { return unload->sceneName == scene.name(); });
}

void World::DestroyRoots(Scene& scene) {
    while (!scene.roots_.empty()) DestroyNow(*scene.roots_.back());
}

void World::UnloadScene(Scene& scene) {
    scene.unloading_ = true;
    DestroyRoots(scene);
    if (activeScene_ == &scene) activeScene_ = nullptr;
    if (survivorScene_ == &scene) survivorScene_ = nullptr;
    std::erase_if(scenes_, [&scene](const auto& s) { return s.get() == &scene; });
}

}  // namespace engine
