/*
 * Runs the world: it steps the clocks, calls component hooks in a fixed order, and creates,
 * activates and destroys game objects. Creation goes from NewObject, which leaves an object
 * staged, through PlaceRoot to the activation code, which runs Awake and OnEnable and queues Start
 * for RunStarts. Destroy only queues a request, which RunDestructions carries out late in Step
 * through DestroyNow. A hook can create, switch or destroy objects in the middle of these loops,
 * so the code holds Handles, walks by index and sets its state flags before calling the hook.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/HookCall.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

World* g_current = nullptr;

// Accumulated frame times drift by a few ulps; a fixed step that is due to within this runs.
constexpr double kStepTolerance = 1e-9;

}  // namespace

World::World() : content_(std::make_unique<ContentLibrary>()) {
    if (g_current) Log::Error("a second world was created while one is running; the new one takes over");
    g_current = this;
    routines_.SetClock(0, 0, 0);
}

World::~World() {
    // Shutdown comes before the pointer is cleared, because OnDestroy hooks may still reach for
    // World::Current().
    Shutdown();
    // A newer world may have taken over; its pointer must survive the end of this one.
    if (g_current == this) g_current = nullptr;
}

// Nothing is checked here: a caller that may run without a world has to ask HasCurrent first.
World& World::Current() { return *g_current; }
bool World::HasCurrent() { return g_current != nullptr; }

void World::RemoveSystem(WorldSystem& system) { std::erase(systems_, &system); }

template <class Call>
void World::ForEachSystem(Call call) {
    // Indexing: a hook may make the world's first collider or audio source, and with it a system.
    for (std::size_t i = 0; i < systems_.size(); ++i) call(*systems_[i]);
}

// ---- Frames --------------------------------------------------------------------------------

void World::Step(float unscaledDeltaTime) {
    // Negative lengths become 0 so that the clocks never run backwards. NaN does too, since max
    // keeps its first argument when the comparison is false.
    const float dt = std::max(0.0f, unscaledDeltaTime);
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    // The cap comes after the scale and touches game time only: a 0.5 s frame at scale 1 advances
    // game time by 1/3 s and unscaled time by 0.5 s.
    time_.deltaTime = std::min(dt * time_.timeScale, kMaxFrameGameTime);
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    // The scheduler needs this frame's times before ResumeDue decides which routines are due.
    routines_.SetClock(time_.frameCount, time_.time, time_.unscaledTime);
    ForEachSystem([](WorldSystem& system) { system.BeginFrame(); });

    // Sampled once, ahead of the component hooks, so that Start, FixedUpdate, Update and
    // LateUpdate see the same input.
    input_.Sample(inputFeed_);
    RunStarts();
    RunFixedSteps();
    CallEach(&Component::Update, "Update");
    routines_.ResumeDue();
    ForEachSystem([](WorldSystem& system) { system.AfterRoutines(); });
    CallEach(&Component::LateUpdate, "LateUpdate");
    if (render_) render_();
    ForEachSystem([](WorldSystem& system) { system.EndOfFrame(); });
    // Objects queued by Destroy last through rendering and EndOfFrame. Scene operations come
    // after, so a scene activated here gets its first Start and Update in the next frame.
    RunDestructions();
    RunSceneOperations();
    // Compacting moves entries that CallEach reaches by index, so it waits until the frame's
    // passes are over.
    if (updateListHasHoles_) CompactUpdateList();
}

void World::RunStarts() {
    // Components that become active during this phase start next frame.
    startsNow_.swap(pendingStarts_);
    // Handles, because one Start may destroy a component that is still waiting further down the
    // list.
    for (const Handle<Component>& handle : startsNow_) {
        Component* component = handle.Get();
        if (!component || component->started_ || component->destroyed_) continue;
        if (!component->running_) {
            component->startQueued_ = false;  // queued again when it is next enabled
            continue;
        }
        // Set before the hook, so that a Start which disables and re-enables its own component
        // does not queue a second Start.
        component->started_ = true;
        component->startQueued_ = false;
        CallHook(*component, "Start", [component] { component->Start(); });
    }
    // Must be empty before the next swap, or entries already handled would return to the pending
    // list.
    startsNow_.clear();
}

void World::RunFixedSteps() {
    // The remainder carries over to later frames: from 0, a 0.05 s frame with a 0.02 s step runs
    // two steps and keeps 0.01 s.
    time_.fixedAccumulator += time_.deltaTime;
    while (time_.fixedAccumulator + kStepTolerance >= time_.fixedDeltaTime) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        // While this is set, Time answers with the fixed clock, for FixedUpdate and for the
        // systems' AfterFixedUpdate.
        time_.inFixedStep = true;
        CallEach(&Component::FixedUpdate, "FixedUpdate");
        ForEachSystem([](WorldSystem& system) { system.AfterFixedUpdate(); });
        time_.inFixedStep = false;
    }
    // A step run early within the tolerance leaves a tiny negative remainder, which is dropped
    // here.
    if (time_.fixedAccumulator < 0) time_.fixedAccumulator = 0;
}

void World::CallEach(void (Component::*hook)(), std::string_view hookName) {
    // Components created during the pass wait for their Start; they are past `count`.
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A component destroyed during the pass leaves a null in its slot. Nothing shifts, so no
        // neighbour is skipped or called twice.
        Component* component = updateList_[i];
        if (component && component->running_ && component->started_)
            CallHook(*component, hookName, [component, hook] { (component->*hook)(); });
    }
}

void World::Shutdown() {
    // A scene that is built but not activated is owned by its pending load and is not in scenes_,
    // so its objects are destroyed here.
    for (PendingLoad& load : pendingLoads_)
        if (load.scene) DestroyRoots(*load.scene);
    pendingLoads_.clear();
    pendingUnloads_.clear();
    // Later scenes first, so a mode goes before the menu it was loaded over.
    while (!scenes_.empty()) UnloadScene(*scenes_.back());
    while (!objects_.empty()) DestroyNow(*objects_.back());
    // Cleared after the destruction above, since OnDestroy hooks can still add requests to these
    // lists.
    pendingDestroys_.clear();
    pendingStarts_.clear();
    routines_.StopAll();
    CompactUpdateList();
}

// ---- Objects --------------------------------------------------------------------------------

GameObject& World::NewObject(std::string name) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject& object = *objects_.back();
    // The object is still staged, so the Transform is attached without being woken.
    AddComponent(object, TypeOf<Transform>());
    return object;
}

GameObject* World::Create(std::string name, Scene* scene) {
    GameObject& object = NewObject(std::move(name));
    PlaceRoot(object, scene ? scene : activeScene(), nullptr);
    return &object;
}

Component* World::AddComponent(GameObject& object, const ComponentType& type) {
    std::unique_ptr<Component> created = type.create();
    Component* component = object.Attach(std::move(created), type);
    // slot_ remembers the place in updateList_, so RemoveFromUpdateList needs no search; SIZE_MAX
    // fails its bounds check.
    if (type.ticks) {
        component->slot_ = updateList_.size();
        updateList_.push_back(component);
    } else {
        component->slot_ = SIZE_MAX;  // never visited per frame
    }
    // On an inactive object the hooks wait until activation reaches it.
    if (!object.activeInHierarchy_) return component;
    // Its Awake or OnEnable may destroy it, or its whole object (a second copy of a one-only component).
    const Handle<Component> added(component);
    EnableComponent(*component);
    return added.Get();
}

void World::PlaceRoot(GameObject& root, Scene* scene, Transform* parent) {
    if (parent) {
        root.transform().SetParent(parent, false);
        return;  // SetParent refreshes activation
    }
    if (!scene) {
        // Nothing is loaded yet: keep the object in a scene of its own rather than lose it.
        scenes_.push_back(std::make_unique<Scene>("Untitled"));
        scene = scenes_.back().get();
        // This scene goes through no load, so it is marked activated here; otherwise its roots
        // would stay inactive.
        scene->activated_ = true;
    }
    // In a scene that is not yet activated the root is listed but stays inactive, so its hooks do
    // not run yet.
    root.scene_ = scene;
    scene->roots_.push_back(&root);
    PropagateActivation(root, scene->activated_);
}

void World::RefreshActivation(GameObject& object) {
    const Transform* parent = object.transform().parent();
    // A root has no parent to ask, so its scene stands in: activated and not unloading.
    const bool parentActive = parent ? parent->gameObject().activeInHierarchy_
                                     : (object.scene_ && object.scene_->activated_ && !object.scene_->unloading_);
    PropagateActivation(object, parentActive);
}

void World::PropagateActivation(GameObject& object, bool parentActive) {
    std::vector<Handle<GameObject>> changed;
    MarkActivation(object, parentActive, changed);
    RunActivationHooks(changed);
}

void World::MarkActivation(GameObject& object, bool parentActive, std::vector<Handle<GameObject>>& changed) {
    if (object.destroying_) return;
    // activeSelf_ is the object's own switch and is left alone here: under an inactive parent a
    // switched-on child counts as inactive, and it comes back when the parent does.
    const bool active = parentActive && object.activeSelf_;
    if (active != object.activeInHierarchy_) {
        object.activeInHierarchy_ = active;
        changed.emplace_back(&object);
    }
    for (Transform* child : object.transform().children_) MarkActivation(child->gameObject(), active, changed);
}

void World::RunActivationHooks(const std::vector<Handle<GameObject>>& changed) {
    // Hooks may switch, add or destroy objects: each one is brought in line with its state as it is now.
    for (const Handle<GameObject>& handle : changed) {
        GameObject* object = handle.Get();
        if (!object || object->destroying_) continue;
        const bool active = object->activeInHierarchy_;
        // Indexing, not iterators: a hook may add components.
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            if (component.destroyed_) continue;
            if (active) {
                EnableComponent(component);
            } else {
                DisableComponent(component);
                // Switching off the object stops its components' routines. SetComponentEnabled
                // does not come this way, so disabling just a component leaves them running.
                routines_.StopAllOf(&component);
            }
            if (!handle) break;                               // a hook destroyed it at once
            if (object->activeInHierarchy_ != active) break;  // a hook switched it again, and ran its hooks
        }
    }
}

void World::EnableComponent(Component& component) {
    const Handle<Component> alive(&component);  // a hook may destroy its own object at once
    if (!component.awoken_) {
        // Awake runs once, on the first activation, even when the component itself is disabled;
        // OnEnable and Start wait for enabled_. The flag goes first so that a nested call cannot
        // run Awake again.
        component.awoken_ = true;
        CallHook(component, "Awake", [&component] { component.Awake(); });
        if (!alive || !component.gameObject().activeInHierarchy_ || component.destroyed_) return;
    }
    if (!component.enabled_ || component.running_) return;
    // Set before the hook, so that an OnEnable which disables its own component still gets the
    // matching OnDisable.
    component.running_ = true;
    CallHook(component, "OnEnable", [&component] { component.OnEnable(); });
    if (!alive) return;
    // startQueued_ keeps a component toggled several times before its Start from being queued
    // twice. One that its own OnEnable disabled is queued as well, and RunStarts drops it if it is
    // still off.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStarts_.emplace_back(&component);
    }
}

void World::DisableComponent(Component& component) {
    // OnDisable answers an earlier OnEnable: a component that is not running gets none, however
    // often this is called.
    if (!component.running_) return;
    component.running_ = false;
    CallHook(component, "OnDisable", [&component] { component.OnDisable(); });
}

void World::SetComponentEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled) return;
    component.enabled_ = enabled;
    // In an inactive object only the flag changes; the hooks follow when the object becomes
    // active.
    if (!component.gameObject().activeInHierarchy_) return;
    if (enabled) EnableComponent(component);
    else DisableComponent(component);
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
    GameObject* copy = ObjectBuilder::Clone(*this, original);
    // With a parent no scene is passed, as PlaceRoot takes the parent's side first. The message
    // text is built before the hooks run, since one of them could destroy the original.
    return PlaceCopy(*copy, parent ? nullptr : (original.scene() ? original.scene() : activeScene()), parent,
                     "a copy of \"" + original.name() + "\"");
}

GameObject* World::Instantiate(const Template& source, Transform* parent) {
    std::string error;
    GameObject* copy = ObjectBuilder::BuildTemplate(*this, source, error);
    if (!copy) {
        Log::Error("cannot instantiate template: " + error);
        return nullptr;
    }
    return PlaceCopy(*copy, parent ? nullptr : activeScene(), parent, "a copy of " + source.file());
}

GameObject* World::PlaceCopy(GameObject& copy, Scene* scene, Transform* parent, const std::string& what) {
    // A copy destroyed at once empties the handle. One that was merely queued with Destroy still
    // exists and is returned.
    const Handle<GameObject> placed(&copy);
    PlaceRoot(copy, scene, parent);
    if (placed) return placed.Get();
    Log::Warning(what + " was destroyed as it was made, by the Awake or OnEnable of one of its components");
    return nullptr;
}

void World::Destroy(GameObject& object, float delay) {
    // Due in scaled game time: a delay of 2 asked for at 10 falls due at 12, and a time scale of 0
    // holds it back. Negative delays count as 0.
    pendingDestroys_.push_back({&object, nullptr, time_.time + std::max(0.0f, delay)});
}

void World::Destroy(Component& component, float delay) {
    pendingDestroys_.push_back({nullptr, &component, time_.time + std::max(0.0f, delay)});
}

// Does not wait for the end of the frame, so the reference must not be used afterwards.
void World::DestroyImmediate(GameObject& object) { DestroyNow(object); }
void World::DestroyImmediate(Component& component) { DestroyNow(component); }

void World::RunDestructions() {
    // Destroying can ask for more destruction (OnDestroy hooks): keep going until none is due.
    bool destroyed = true;
    while (destroyed) {
        destroyed = false;
        for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
            if (pendingDestroys_[i].dueTime > time_.time + kDueTolerance) continue;
            // Copied and erased before anything is destroyed, because hooks can append to the
            // vector and move its storage.
            PendingDestroy due = pendingDestroys_[i];
            pendingDestroys_.erase(pendingDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
            // The next entry slid into this place and must be looked at too. At 0 the unsigned
            // index wraps round, and ++i brings it back to 0.
            --i;
            if (GameObject* object = due.object.Get()) DestroyNow(*object);
            else if (Component* component = due.component.Get()) DestroyNow(*component);
            destroyed = true;
        }
    }
}

// Lists a parent before its children; DestroyNow relies on this order when it releases the list
// backwards.
void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children_) CollectSubtree(child->gameObject(), out);
}

void World::DestroyNow(GameObject& object) {
    if (object.destroying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is marked before the first hook, so a hook that destroys part of it again
    // returns at once and MarkActivation passes it by.
    for (GameObject* o : subtree) o->destroying_ = true;
    // Indexing, not iterators: a hook may add or destroy components.
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& component = *o->components_[i];
            DisableComponent(component);
            routines_.StopAllOf(&component);
        }
    // A separate pass, so that the subtree has been disabled before the first OnDestroy runs.
    // Components that never woke get no OnDestroy.
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& component = *o->components_[i];
            if (!component.awoken_ || component.destroyed_) continue;
            component.destroyed_ = true;
            CallHook(component, "OnDestroy", [&component] { component.OnDestroy(); });
        }
    // Systems are told while the objects still exist, so they can look up what they hold for them.
    ForEachSystem([&subtree](WorldSystem& system) {
        for (GameObject* o : subtree) system.OnObjectDestroyed(*o);
    });

    // Only the top object needs unlinking; the others are listed by parents that are released with
    // it.
    object.transform().DetachFromParent();
    if (object.scene_ && !object.transform().parent_) std::erase(object.scene_->roots_, &object);
    // Children first, so no object outlives the parent that lists it.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) ReleaseObject(**it);
}

void World::ReleaseObject(GameObject& object) {
    for (auto& component : object.components_) {
        // Components that never woke were passed over by the OnDestroy pass and get their flag
        // here.
        component->destroyed_ = true;
        RemoveFromUpdateList(*component);
    }
    const auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
    if (it != objects_.end()) {
        // Moved out first, so the object dies at the end of this block, when objects_ is whole
        // again. The last entry fills the gap, so objects_ keeps no creation order.
        std::unique_ptr<GameObject> owned = std::move(*it);
        *it = std::move(objects_.back());
        objects_.pop_back();
    }
}

void World::DestroyNow(Component& component) {
    if (component.destroyed_) return;
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("a Transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    DisableComponent(component);
    routines_.StopAllOf(&component);
    component.destroyed_ = true;
    if (component.awoken_) CallHook(component, "OnDestroy", [&component] { component.OnDestroy(); });
    // Must come before the erase below frees the component, or the update list would keep a
    // dangling pointer.
    RemoveFromUpdateList(component);
    auto& list = component.gameObject().components_;
    std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
}

void World::RemoveFromUpdateList(Component& component) {
    if (component.slot_ < updateList_.size() && updateList_[component.slot_] == &component) {
        updateList_[component.slot_] = nullptr;
        updateListHasHoles_ = true;
    }
}

// Moves live entries down in place and keeps their order: [A, null, C] becomes [A, C], and C's
// slot_ goes from 2 to 1.
void World::CompactUpdateList() {
    std::size_t kept = 0;
    for (Component* component : updateList_) {
        if (!component) continue;
        component->slot_ = kept;
        updateList_[kept++] = component;
    }
    updateList_.resize(kept);
    updateListHasHoles_ = false;
}

// ---- Game-code spellings ---------------------------------------------------------------------

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return World::Current().Instantiate(original, parent);
}
GameObject* Instantiate(const Template& source, Transform* parent) {
    return World::Current().Instantiate(source, parent);
}
// The pointer forms accept null and do nothing; the World methods take references and have no such
// case.
void Destroy(GameObject* object, float delay) {
    if (object) World::Current().Destroy(*object, delay);
}
void Destroy(Component* component, float delay) {
    if (component) World::Current().Destroy(*component, delay);
}
void DestroyImmediate(GameObject* object) {
    if (object) World::Current().DestroyImmediate(*object);
}
void DontDestroyOnLoad(GameObject& object) { World::Current().MarkSurvivesLoads(object); }

}  // namespace engine
