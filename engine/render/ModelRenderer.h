#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Model.h"

namespace engine {

class Transform;

// Draws a model of content at its object in place of the built-in shapes at and below it, and of
// those of the objects named in `hides` (a tree's crown that the scene keeps beside its trunk).
// The model's root stands where the object stands and turns as it turns, but keeps its own size:
// an object's scale sizes its built-in shape, a model is made to size. Its nodes are placed as
// the file places them. A model
// that cannot be read is named in the log and the built-in shapes stay, so a bad file costs
// the look, never the scene. A node named in `follow` (a path below the model's root,
// "Body/Arms") is placed where the object at the same path below this one is, so the parts that
// the game moves (a target's body, the rival's arms) carry their part of the model with them.
class ModelRenderer : public Component {
public:
    static constexpr std::string_view kTypeName = "ModelRenderer";
    static void Describe(FieldSet<ModelRenderer>& fields);

    // The model read from `model`; null when it could not be read (the shapes are drawn instead).
    const Model* loaded() const { return loaded_; }
    // The object that the node follows; none when the node follows nothing, or its object is gone.
    const Transform* FollowerOf(int node) const;
    Quaternion RootRotation() const { return Quaternion::Euler(rotation); }
    // The objects of `hides` that were found when the scene started.
    const std::vector<Handle<GameObject>>& hidden() const { return hidden_; }

    std::string model;  // its content path, "models/tree_oak.glb"
    Color color{1, 1, 1, 1};  // multiplies the model's own colours
    // The model's root in the object's frame, where the two are drawn facing different ways or
    // at different sizes (a rifle made along +x held along the view's +z), or the object stands
    // at its shape's middle and the model on the ground.
    Vector3 offset;    // metres, along the object's axes
    Vector3 rotation;  // degrees, applied z, x, y
    float scale = 1;
    std::vector<std::string> hides;  // paths of other objects, as GameObject::Find takes them
    std::vector<std::string> follow;

protected:
    void Awake() override;
    void Start() override;

private:
    const Model* loaded_ = nullptr;
    std::vector<std::pair<int, Handle<GameObject>>> followers_;  // node, object
    std::vector<Handle<GameObject>> hidden_;
};

}  // namespace engine
