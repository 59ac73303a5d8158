/*
 * Turns JSON descriptions into live objects of a World, and copies object trees that already
 * exist. A recursive builder creates each object, applies its fields, adds its components and then
 * descends into its children, while one shared load context tracks the current place for messages
 * and collects references. References are bound in a second pass, once the whole tree stands,
 * because a path may lead to an object built later. Scenes run through the same builder in steps:
 * start, build roots in portions, then finish, which binds the references and hands the roots to
 * the scene. A failure keeps its first message and destroys what was built.
 */
#include "engine/content/ObjectBuilder.h"

#include <set>

#include "engine/content/ComponentType.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadContext.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Levels of children and templates together. Deep enough for any sensible content; deeper means
// a template includes itself, or a file built to exhaust the stack.
constexpr int kMaxNestingDepth = 64;

// Builds the objects of one scene or one template. The count, the roots, the deferred references
// and the error run across all Build calls on the same instance, so a scene uses one Builder for
// its whole list and binds once at the end. It keeps references to the world and the library,
// which must outlive it.
class Builder {
public:
    Builder(World& world, ContentLibrary& library, const std::string& file)
        : world_(world), library_(library), context_(library, file) {}

    // Builds one description (and its children) under `parent`; nothing on failure.
    GameObject* Build(const nlohmann::json& description, Transform* parent, bool templateRoot);
    bool BindReferences();
    void DiscardAll();
    const std::string& error() const { return error_; }
    LoadContext& context() { return context_; }

private:
    // `depth` is the level of the node itself, so callers pass their own depth plus one.
    // `templateRoot` tells that the description is the top of a template, which makes the new
    // object the base for reference paths.
    GameObject* BuildNode(const nlohmann::json& description, Transform* parent, int depth, bool templateRoot);
    GameObject* BuildInstance(const nlohmann::json& description, Transform* parent, int depth, bool templateRoot);
    GameObject* BuildPlain(const nlohmann::json& description, Transform* parent, int depth, bool templateRoot);
    bool ApplyObjectFields(const nlohmann::json& description, GameObject& object, bool requireName);
    bool AddComponents(const nlohmann::json& list, GameObject& object);
    bool SetComponentFields(const nlohmann::json& fields, Component& component);
    bool SetComponentField(const std::string& key, const nlohmann::json& value, Component& component);
    bool AddChildren(const nlohmann::json& list, GameObject& object, int depth);
    bool AddChildrenAt(const nlohmann::json& lists, GameObject& root, int depth);
    bool ApplyOverrides(const nlohmann::json& overrides, GameObject& root);
    // Keeps the first message, which comes from the place nearest the cause; callers further up
    // just pass the failure on. It returns false so that a bool method can return it directly,
    // while pointer methods follow it with `, nullptr`.
    bool Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    World& world_;
    ContentLibrary& library_;
    LoadContext context_;
    // Parentless objects that were built successfully, in build order. DiscardAll destroys them,
    // and reference paths read outside a template start from them.
    std::vector<GameObject*> roots_;
    // Never reset, so the limit covers all the roots of a scene together, also when they are built
    // over several calls.
    std::size_t objectsBuilt_ = 0;
    std::string error_;
};

// `out` is written only once the floats were read without error, so a failed read leaves the
// caller's vector as it was.
bool ReadVector(const nlohmann::json& j, Vector3& out, std::string& error) {
    float v[3];
    error = ReadFloats(j, v, 3, 3);
    if (!error.empty()) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

// Only a success without a parent is recorded as a root: a failed build has already destroyed its
// object, and an object with a parent is not this builder's to discard.
GameObject* Builder::Build(const nlohmann::json& description, Transform* parent, bool templateRoot) {
    GameObject* object = BuildNode(description, parent, 0, templateRoot);
    if (object && !parent) roots_.push_back(object);
    return object;
}

// Depths 0 to 63 pass. A template costs a level as children do: a root at depth 0 that names a
// template has that template's description at depth 1 and the template's children at depth 2.
GameObject* Builder::BuildNode(const nlohmann::json& description, Transform* parent, int depth, bool templateRoot) {
    if (!description.is_object()) {
        Fail(context_.Where("") + ": an object description must be a JSON object");
        return nullptr;
    }
    if (depth >= kMaxNestingDepth) {
        Fail(context_.Where("") + ": children and templates nest more than " + std::to_string(kMaxNestingDepth) +
             " levels deep (does a template include itself?)");
        return nullptr;
    }
    return description.contains("template") ? BuildInstance(description, parent, depth, templateRoot)
                                            : BuildPlain(description, parent, depth, templateRoot);
}

// Creates the object itself. Every instance ends here too, after following its chain of templates,
// so counting here counts an instance once however many templates it is built on. Keys are checked
// before the object is created, so an unknown key leaves nothing to clean up.
GameObject* Builder::BuildPlain(const nlohmann::json& description, Transform* parent, int depth, bool templateRoot) {
    static const std::set<std::string, std::less<>> kKeys = {"name", "tag", "layer", "active", "position",
                                                             "rotation", "scale", "components", "children"};
    for (const auto& [key, value] : description.items())
        if (!kKeys.contains(key)) return Fail(context_.Where(key) + ": unknown key"), nullptr;

    if (++objectsBuilt_ > ObjectBuilder::kMaxObjectsPerBuild)
        return Fail(context_.Where("") + ": more than " + std::to_string(ObjectBuilder::kMaxObjectsPerBuild) +
                    " objects, the most one scene or popup builds (do templates instance each other over and over?)"),
               nullptr;
    GameObject& object = world_.NewObject("");
    if (parent) object.transform().SetParent(parent, false);
    // References inside a template are relative to its root, wherever an instance stands.
    GameObject* outerBase = context_.referenceBase();
    // An ordinary child keeps the base it was reached under, so its references start from the
    // enclosing template's root, or from the scene's roots when there is no base.
    if (templateRoot) context_.SetReferenceBase(&object);
    // The fields come first because they set the name, which the places pushed for components and
    // children show. Each key is tested with `contains` before it is read, since `[]` on a const
    // JSON object needs the key to exist.
    const bool built = ApplyObjectFields(description, object, true) &&
                       (!description.contains("components") || AddComponents(description["components"], object)) &&
                       (!description.contains("children") || AddChildren(description["children"], object, depth + 1));
    // Restored on failure as well, and before the object is destroyed, so the context never keeps
    // a base that is gone and the next sibling reads under the right one.
    context_.SetReferenceBase(outerBase);
    if (!built) {
        world_.DestroyImmediate(object);
        return nullptr;
    }
    return &object;
}

// Builds the template's own description first and then applies what the instance says on top of
// the finished object. No second object is made: the template's root becomes the instance, already
// attached to `parent`. BuildNode calls this only when the "template" key exists, so reading it
// needs no further test.
GameObject* Builder::BuildInstance(const nlohmann::json& description, Transform* parent, int depth,
                                   bool templateRoot) {
    static const std::set<std::string, std::less<>> kKeys = {
        "template", "name", "tag", "layer", "active", "position", "rotation", "scale", "overrides", "components",
        "children", "childrenAt"};
    for (const auto& [key, value] : description.items())
        if (!kKeys.contains(key)) return Fail(context_.Where(key) + ": unknown key"), nullptr;
    if (!description["template"].is_string())
        return Fail(context_.Where("template") + ": expected a template name"), nullptr;

    std::string error;
    const Template* source = library_.FindTemplate(description["template"].get<std::string>(), error);
    if (!source) return Fail(context_.Where("template") + ": " + error), nullptr;

    // Messages from within the template name the template's file, as the context itself knows only
    // the file the build started from.
    context_.PushPlace("(" + source->file() + ")");
    // Passing true makes references in the template's description start from its own root. On
    // failure the object is already destroyed, so there is nothing to undo here.
    GameObject* object = BuildNode(source->description(), parent, depth + 1, true);
    context_.PopPlace();
    if (!object) return nullptr;
    // A template built on another one references from its own root, like any template.
    GameObject* outerBase = context_.referenceBase();
    // For an instance placed in a scene or among children the outer base stays, so a reference
    // given in its overrides or components is looked up from where the instance is written, not
    // from inside the template.
    if (templateRoot) context_.SetReferenceBase(object);
    bool built = ApplyObjectFields(description, *object, false);
    // What the instance changes is told by the instance's name, as its own fields are.
    context_.PushPlace("(" + object->name() + ")");
    // The order decides what a path can reach. Overrides see the template's own tree, before this
    // instance adds components or children, while "childrenAt" runs last and can also address an
    // object just added by "children".
    built = built && (!description.contains("overrides") || ApplyOverrides(description["overrides"], *object)) &&
            (!description.contains("components") || AddComponents(description["components"], *object)) &&
            (!description.contains("children") || AddChildren(description["children"], *object, depth + 1)) &&
            (!description.contains("childrenAt") || AddChildrenAt(description["childrenAt"], *object, depth + 1));
    context_.PopPlace();
    context_.SetReferenceBase(outerBase);
    if (!built) {
        world_.DestroyImmediate(*object);
        return nullptr;
    }
    return object;
}

// Keys that are absent leave the object as it is, which lets one method serve both cases: a plain
// object starts from a new one and must have a name, while an instance keeps the template's values
// and name unless it gives its own. "/" is refused in names because it separates the steps of a
// path.
bool Builder::ApplyObjectFields(const nlohmann::json& description, GameObject& object, bool requireName) {
    if (description.contains("name")) {
        const auto& name = description["name"];
        if (!name.is_string() || name.get<std::string>().empty() || name.get<std::string>().find('/') != std::string::npos)
            return Fail(context_.Where("name") + ": an object name is a non-empty string without \"/\"");
        object.SetName(name.get<std::string>());
    } else if (requireName) {
        return Fail(context_.Where("name") + ": every object needs a name");
    }
    // Pushed after the name is set, so messages show the new one. The guard pops the place on each
    // of the early returns below; a place left behind would appear in every later message.
    context_.PushPlace("(" + object.name() + ")");
    struct PlaceGuard {
        LoadContext& context;
        ~PlaceGuard() { context.PopPlace(); }
    } guard{context_};

    if (description.contains("tag")) {
        const auto& tag = description["tag"];
        if (!tag.is_string() || !library_.IsTag(tag.get<std::string>()))
            return Fail(context_.Where("tag") + ": not a tag of project.json");
        object.SetTag(tag.get<std::string>());
    }
    if (description.contains("layer")) {
        const auto& layer = description["layer"];
        if (!layer.is_string() || !library_.IsLayer(layer.get<std::string>()))
            return Fail(context_.Where("layer") + ": not a layer of project.json");
        object.SetLayer(layer.get<std::string>());
    }
    if (description.contains("active")) {
        if (!description["active"].is_boolean()) return Fail(context_.Where("active") + ": expected true or false");
        object.SetActive(description["active"].get<bool>());
    }
    Transform& transform = object.transform();
    std::string error;
    Vector3 v;
    if (description.contains("position")) {
        if (!ReadVector(description["position"], v, error)) return Fail(context_.Where("position") + ": " + error);
        transform.SetLocalPosition(v);
    }
    if (description.contains("rotation")) {
        if (!ReadVector(description["rotation"], v, error)) return Fail(context_.Where("rotation") + ": " + error);
        transform.SetLocalEulerAngles(v);
    }
    if (description.contains("scale")) {
        if (!ReadVector(description["scale"], v, error)) return Fail(context_.Where("scale") + ": " + error);
        transform.SetLocalScale(v);
    }
    return true;
}

// Components are added in list order. In an instance the list adds to what the template brought;
// existing components are changed through the overrides. Fields that an entry does not name keep
// the values the new component starts with.
bool Builder::AddComponents(const nlohmann::json& list, GameObject& object) {
    context_.PushPlace("(" + object.name() + ").components");
    struct PlaceGuard {
        LoadContext& context;
        ~PlaceGuard() { context.PopPlace(); }
    } guard{context_};
    if (!list.is_array()) return Fail(context_.Where("") + " must be a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        context_.PushPlace("[" + std::to_string(i) + "]");
        struct EntryGuard {
            LoadContext& context;
            ~EntryGuard() { context.PopPlace(); }
        } entryGuard{context_};
        // {"TypeName": {fields}}: the type names the entry, so no field name is reserved.
        if (!entry.is_object() || entry.size() != 1 || !entry.begin().value().is_object())
            return Fail(context_.Where("") + ": a component is {\"TypeName\": {fields}}");
        const std::string typeName = entry.begin().key();
        const ComponentType* type = TypeRegistry::Find(typeName);
        if (!type) return Fail(context_.Where("") + ": unknown component \"" + typeName + "\"");
        // The object already has its transform, and ApplyObjectFields sets it, so an entry here
        // would ask for a second one.
        if (typeName == Transform::kTypeName)
            return Fail(context_.Where("") + ": the transform is given by position, rotation and scale");
        Component* component = world_.AddComponent(object, *type);
        if (!SetComponentFields(entry.begin().value(), *component)) return false;
    }
    return true;
}

bool Builder::SetComponentFields(const nlohmann::json& fields, Component& component) {
    for (const auto& [key, value] : fields.items())
        if (!SetComponentField(key, value, component)) return false;
    return true;
}

// The one way content sets a component field, both for a new component and for an override. An
// inspect-only part such as "offset.x" can be found by name but is refused here with the same
// message as an unknown field.
bool Builder::SetComponentField(const std::string& key, const nlohmann::json& value, Component& component) {
    const FieldAccess<Component>* field = component.type().FindField(key);
    if (!field || field->inspectOnly || !field->read)
        return Fail(context_.Where(component.type().name + "." + key) + ": unknown field");
    // The place stands only while the reader runs, so that nested messages include it. It is
    // popped before the message below, which names the type and field itself and would otherwise
    // give them twice.
    context_.PushPlace("(" + component.type().name + ")." + key);
    const std::string error = field->read(component, value, context_);
    context_.PopPlace();
    if (!error.empty()) return Fail(context_.Where(component.type().name + "." + key) + ": " + error);
    return true;
}

// `depth` is already the children's level. The first child that fails ends the loop; siblings
// built before it stay attached, and the caller that created the object above them destroys it.
bool Builder::AddChildren(const nlohmann::json& list, GameObject& object, int depth) {
    if (!list.is_array()) return Fail(context_.Where("children") + ": must be a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
        context_.PushPlace("(" + object.name() + ").children[" + std::to_string(i) + "]");
        // False, because a child belongs to the scene or template around it and must not become a
        // reference base.
        GameObject* child = BuildNode(list[i], &object.transform(), depth, false);
        context_.PopPlace();
        if (!child) return false;
    }
    return true;
}

// Hangs further children under objects inside the instance, each found by its path from the root;
// an empty path is the root itself. The children go through AddChildren, so the same depth and
// object limits hold for them.
bool Builder::AddChildrenAt(const nlohmann::json& lists, GameObject& root, int depth) {
    if (!lists.is_object()) return Fail(context_.Where("childrenAt") + ": expected an object of PATH: [children]");
    for (const auto& [path, list] : lists.items()) {
        Transform* parent = path.empty() ? &root.transform() : root.transform().Find(path);
        if (!parent) return Fail(context_.Where("childrenAt") + ": no object at \"" + path + "\"");
        if (!AddChildren(list, parent->gameObject(), depth)) return false;
    }
    return true;
}

// Sets single fields of objects the template has already built. A field the template also gave is
// read a second time, and the later value stays.
bool Builder::ApplyOverrides(const nlohmann::json& overrides, GameObject& root) {
    if (!overrides.is_object()) return Fail(context_.Where("overrides") + ": expected an object");
    for (const auto& [key, value] : overrides.items()) {
        // "Child/Path:Type.field"; an empty path is the instance's root.
        const std::size_t colon = key.rfind(':');
        // The last colon splits off the path, and the first dot after it ends the type, so object
        // names may contain either sign. In "Panel/Icon:Sprite.color" the colon is at 10 and the
        // dot at 17: the path is "Panel/Icon", the type is the 6 characters from 11, "Sprite", and
        // the field is "color".
        const std::size_t dot = key.find('.', colon == std::string::npos ? 0 : colon);
        if (colon == std::string::npos || dot == std::string::npos)
            return Fail(context_.Where("overrides") + ": \"" + key + "\" is not PATH:Component.field");
        const std::string path = key.substr(0, colon);
        const std::string typeName = key.substr(colon + 1, dot - colon - 1);
        const std::string fieldName = key.substr(dot + 1);
        GameObject* target = &root;
        if (!path.empty()) {
            Transform* found = root.transform().Find(path);
            if (!found) return Fail(context_.Where("overrides") + ": \"" + key + "\": no object at " + path);
            target = &found->gameObject();
        }
        // Being active is a state of the object and not a field of a component, so it is handled
        // before the type lookup, which would not find it among the target's components.
        if (typeName == "GameObject" && fieldName == "active") {
            if (!value.is_boolean()) return Fail(context_.Where("overrides") + ": \"" + key + "\": expected true or false");
            target->SetActive(value.get<bool>());
            continue;
        }
        const ComponentType* type = TypeRegistry::Find(typeName);
        Component* component = type ? target->GetComponent(*type) : nullptr;
        if (!component)
            return Fail(context_.Where("overrides") + ": \"" + key + "\": no " + typeName + " on that object");
        if (!SetComponentField(fieldName, value, *component)) return false;
    }
    return true;
}

// Looks up each deferred path and gives the object found to its binder. It must run after every
// Build has succeeded: the entries hold plain pointers to bases and fields, which a failed build
// destroys. It stops at the first error with some references already bound, and the callers then
// discard the whole tree.
bool Builder::BindReferences() {
    for (auto& deferred : context_.deferred()) {
        GameObject* target = nullptr;
        if (deferred.base) {
            // An empty path means the base itself, so a template can refer to its own root without
            // knowing what an instance calls it.
            target = deferred.path.empty() ? deferred.base : nullptr;
            if (!target)
                if (Transform* found = deferred.base->transform().Find(deferred.path)) target = &found->gameObject();
        } else {
            // Without a base the first step names a root: "Level/Door/Handle" looks for
            // "Door/Handle" under a root named "Level". With no slash, `find` gives npos and
            // `substr` takes the whole path as the root's name.
            const std::size_t slash = deferred.path.find('/');
            const std::string rootName = deferred.path.substr(0, slash);
            for (GameObject* root : roots_)
                if (root->name() == rootName) {
                    if (slash == std::string::npos) target = root;
                    else if (Transform* found = root->transform().Find(deferred.path.substr(slash + 1)))
                        target = &found->gameObject();
                    // Roots may share a name, so the search goes on until one of them has the rest
                    // of the path; the first match in build order wins.
                    if (target) break;
                }
        }
        if (!target) return Fail(deferred.where + ": no object at \"" + deferred.path + "\"");
        if (const std::string error = deferred.bind(target); !error.empty())
            return Fail(deferred.where + ": \"" + deferred.path + "\": " + error);
    }
    context_.deferred().clear();
    return true;
}

// Destroys the roots, and with them the objects below. Clearing the list makes a second call do
// nothing.
void Builder::DiscardAll() {
    for (GameObject* root : roots_) world_.DestroyImmediate(*root);
    roots_.clear();
}

}  // namespace

// Builds the scene in one go through the same steps as a build spread over frames; SIZE_MAX means
// no limit on the roots. If a step fails, `build` goes out of scope unfinished and its destructor
// removes the objects already made.
bool ObjectBuilder::BuildScene(World& world, ContentLibrary& library, const std::string& file,
                               const nlohmann::json& document, Scene& scene, std::string& error) {
    const auto build = SceneBuild::Start(world, library, file, document, error);
    return build && build->BuildRoots(SIZE_MAX, error) && build->Finish(scene, error);
}

// The template's root becomes the reference base, so its paths start from it. If Build failed
// there is no root on record and DiscardAll has nothing to do; if binding failed, it destroys the
// tree that was built. On success the object stays in the world and the caller gets a pointer to
// it.
GameObject* ObjectBuilder::BuildTemplate(World& world, const Template& source, std::string& error) {
    Builder builder(world, world.content(), source.file());
    GameObject* root = builder.Build(source.description(), nullptr, true);
    if (!root || !builder.BindReferences()) {
        error = builder.error();
        builder.DiscardAll();
        return nullptr;
    }
    return root;
}

namespace {

// First pass of a copy: creates the objects and their components, without the components' field
// values, and notes each original with its counterpart. The pairs go into `components` with an
// object's own components before those of its children.
GameObject& CopyTree(World& world, const GameObject& original, Transform* parent, CloneMap& map,
                     std::vector<std::pair<const Component*, Component*>>& components) {
    GameObject& copy = world.NewObject(original.name());
    copy.SetTag(original.tag());
    copy.SetLayer(original.layer());
    if (!original.activeSelf()) copy.SetActive(false);
    Transform& transform = copy.transform();
    transform.SetLocalPosition(original.transform().localPosition());
    transform.SetLocalRotation(original.transform().localRotation());
    transform.SetLocalScale(original.transform().localScale());
    // The local values set above are kept when the parent is attached, as in the original.
    if (parent) transform.SetParent(parent, false);
    map.Add(&original, &copy);
    map.Add(&original.transform(), &transform);
    for (const auto& component : original.components()) {
        // The new object already has a transform. It was filled and mapped above, so references to
        // the original's transform still lead to the copy's.
        if (component.get() == &original.transform()) continue;
        Component* added = world.AddComponent(copy, component->type());
        if (!component->enabled()) added->SetEnabled(false);
        map.Add(component.get(), added);
        components.emplace_back(component.get(), added);
    }
    for (const Transform* child : original.transform().children())
        CopyTree(world, child->gameObject(), &transform, map, components);
    return copy;
}

}  // namespace

// The copy has no parent but keeps the original's local values: an object at (1, 0, 0) under a
// plain parent at (10, 0, 0) is copied to (1, 0, 0), not to (11, 0, 0). References that lead out
// of the copied tree are not in the map and keep their old target. Inspect-only parts have no
// `copy`, since the field they belong to carries the value.
GameObject* ObjectBuilder::Clone(World& world, const GameObject& original) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> components;
    GameObject& copy = CopyTree(world, original, nullptr, map, components);
    // Fields last, once every object of the copy exists to be pointed at.
    for (const auto& [from, to] : components)
        for (const auto& field : from->type().fields)
            if (field.copy) field.copy(*from, *to, map);
    return &copy;
}

// ---- Scenes built over frames ---------------------------------------------------------------

struct SceneBuild::State {
    State(World& world, ContentLibrary& library, const std::string& file, nlohmann::json scene)
        : builder(world, library, file), document(std::move(scene)) {}

    Builder builder;
    // An own copy, because later calls still read the list of objects and the finishing step reads
    // the scene's flag.
    nlohmann::json document;
    // Its size is also the index of the next object to build, so a build resumes where the last
    // call stopped.
    std::vector<GameObject*> roots;
    bool finished = false;  // the roots belong to the scene
};

// Checks the shape of the document before anything is created, so the later steps can read
// "objects" as a list and the flag as a bool without testing again. No object is built yet.
std::unique_ptr<SceneBuild> SceneBuild::Start(World& world, ContentLibrary& library, const std::string& file,
                                              nlohmann::json document, std::string& error) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        error = file + ": a scene is an object with a list of \"objects\"";
        return nullptr;
    }
    const auto loadable = document.find("loadableMoreThanOnce");
    if (loadable != document.end() && !loadable->is_boolean()) {
        error = file + ": loadableMoreThanOnce: expected true or false";
        return nullptr;
    }
    return std::unique_ptr<SceneBuild>(
        new SceneBuild(std::make_unique<State>(world, library, file, std::move(document))));
}

SceneBuild::SceneBuild(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Dropping a build before it finishes, or after a failed step, removes its objects from the world,
// so the world must still exist at that point.
SceneBuild::~SceneBuild() {
    if (!state_->finished) state_->builder.DiscardAll();
}

// Builds at most `count` further roots, each with its whole tree, so one call can take long if a
// root is large. With 5 objects and a count of 2, three calls build 2, 2 and 1; a further call
// builds nothing and returns true. Use allBuilt to tell whether the list is done.
bool SceneBuild::BuildRoots(std::size_t count, std::string& error) {
    const auto& objects = state_->document["objects"];
    std::vector<GameObject*>& roots = state_->roots;
    for (std::size_t built = 0; built < count && roots.size() < objects.size(); ++built) {
        const std::size_t i = roots.size();
        state_->builder.context().PushPlace("objects[" + std::to_string(i) + "]");
        GameObject* root = state_->builder.Build(objects[i], nullptr, false);
        state_->builder.context().PopPlace();
        if (!root) {
            error = state_->builder.error();
            return false;
        }
        roots.push_back(root);
    }
    return true;
}

bool SceneBuild::allBuilt() const { return state_->roots.size() == state_->document["objects"].size(); }

// Progress counted in roots, whatever their size: 2 of 5 gives 0.4. An empty scene counts as
// complete, which also avoids dividing zero by zero.
float SceneBuild::fraction() const {
    const std::size_t total = state_->document["objects"].size();
    return total == 0 ? 1.0f : static_cast<float>(state_->roots.size()) / static_cast<float>(total);
}

// Needs all roots built, since a reference may lead to any of them. The scene is touched only
// after binding has succeeded, so a failure leaves it unchanged and the objects with this build.
// Call it once per build, as each success appends the roots to the scene.
bool SceneBuild::Finish(Scene& scene, std::string& error) {
    if (!allBuilt()) {
        error = "the scene is not built yet";
        return false;
    }
    if (!state_->builder.BindReferences()) {
        error = state_->builder.error();
        return false;
    }
    for (GameObject* root : state_->roots) {
        root->scene_ = &scene;
        scene.roots_.push_back(root);
    }
    const auto loadable = state_->document.find("loadableMoreThanOnce");
    // Start has checked that the flag is a bool if it is there; a scene without it gets false.
    scene.loadableMoreThanOnce_ = loadable != state_->document.end() && loadable->get<bool>();
    // From here the scene holds the roots, and the destructor must leave them alone.
    state_->finished = true;
    return true;
}

}  // namespace engine
