/*
 * Ties a loaded model to the scene's objects in two steps. Awake loads the model and pairs its
 * nodes with objects below this one; Start, which relies on that result, finds the objects to
 * hide. Faults are logged and skipped, so one bad path does not stop the others.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

namespace engine {

void ModelRenderer::Describe(FieldSet<ModelRenderer>& fields) {
    fields.Field("model", &ModelRenderer::model)
        .Field("color", &ModelRenderer::color)
        .Field("offset", &ModelRenderer::offset)
        .Field("rotation", &ModelRenderer::rotation)
        .Field("scale", &ModelRenderer::scale)
        .Field("follow", &ModelRenderer::follow)
        .Field("hides", &ModelRenderer::hides);
}

void ModelRenderer::Awake() {
    // Emptied before the load, so a failed load leaves no followers.
    followers_.clear();
    std::string error;
    loaded_ = model.empty() ? nullptr : Model::Find(model, World::Current().content(), error);
    if (!loaded_) {
        Log::Warning(gameObject().Path() + ": ModelRenderer.model: " + (model.empty() ? "no model named" : error) +
                     "; its shapes are drawn instead");
        return;
    }
    for (const std::string& path : follow) {
        // The same path is looked up twice, in the model's nodes and in the objects below this
        // one; a pair needs both.
        const int node = loaded_->NodeAt(path);
        Transform* object = transform().Find(path);
        if (node < 0 || !object) {
            Log::Warning(gameObject().Path() + ": ModelRenderer.follow \"" + path + "\": " +
                         (node < 0 ? "the model has no such node" : "there is no such object below this one"));
            continue;
        }
        followers_.emplace_back(node, &object->gameObject());
    }
}

// The scene's other objects are there only once every object has woken.
void ModelRenderer::Start() {
    hidden_.clear();
    // Without a model nothing is hidden, so the other objects keep their shapes.
    if (!loaded_) return;
    for (const std::string& path : hides) {
        if (GameObject* object = GameObject::Find(path)) hidden_.emplace_back(object);
        else Log::Warning(gameObject().Path() + ": ModelRenderer.hides \"" + path + "\": there is no such object");
    }
}

const Transform* ModelRenderer::FollowerOf(int node) const {
    // If two paths in follow reach the same node, the first pair decides, even when its object is
    // gone.
    for (const auto& [followed, object] : followers_)
        if (followed == node) return object ? &object->transform() : nullptr;
    return nullptr;
}

}  // namespace engine
