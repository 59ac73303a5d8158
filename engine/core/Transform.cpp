/*
 * Keeps an object's place in the tree and converts between local and world space. Only local
 * values are stored; world values are worked out on request by walking up through parent_, so a
 * moved ancestor shows at once and the cost grows with depth. A link is held at both ends: parent_
 * and the parent's children_, or the scene's roots_ for an object without a parent. SetParent
 * changes both ends together and then has the world refresh activation.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/content/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

namespace engine {

void Transform::Describe(FieldSet<Transform>& fields) {
    fields.ComputedVector("position", &Transform::position)
        .ComputedVector("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .ComputedVector("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .ComputedVector("localScale", &Transform::localScale, &Transform::SetLocalScale);
}

// Cuts both ends of the link but lists the object nowhere else; the caller must add it to a
// scene's roots or be destroying it.
void Transform::DetachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A null parent that is already null still goes on when the object has no scene: it is then
    // listed as a root.
    if (parent == parent_ && (parent || gameObject().scene_)) return;
    // IsChildOf is true for the object itself, so self-parenting is refused too. A loop in the
    // tree would make the walks up through parent_ endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("cannot parent \"" + gameObject().name() + "\" under its own descendant \"" +
                   parent->gameObject().name() + "\"");
        return;
    }
    // Read before the links change, because world values depend on the old parent and scene_ may
    // be cleared below.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Scene* previousScene = gameObject().scene();

    GameObject& self = gameObject();
    if (parent_) {
        DetachFromParent();
    } else if (self.scene_) {
        std::erase(self.scene_->roots_, &self);
    }
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        // A child carries no scene pointer of its own; its root does.
        self.scene_ = nullptr;
    } else {
        self.scene_ = previousScene ? previousScene : (World::HasCurrent() ? World::Current().activeScene() : nullptr);
        if (self.scene_) self.scene_->roots_.push_back(&self);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 2 under a parent of scale 4 becomes local 0.5. A parent axis of zero has no
        // quotient, so the world value is kept as the local one.
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::One();
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
    }
    // Comes last because this can run hooks, which should find the links and placement finished.
    if (World::HasCurrent()) World::Current().RefreshActivation(self);
}

// "arm/hand" finds the first child named "arm", then "hand" among that child's children. An empty
// path gives null, as the search never leaves this object.
Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    while (!nameOrPath.empty()) {
        const std::size_t slash = nameOrPath.find('/');
        const std::string_view name = nameOrPath.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_)
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        nameOrPath = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

std::size_t Transform::GetSiblingIndex() const {
    if (parent_) {
        const auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<std::size_t>(it - parent_->children_.begin());
    }
    if (const Scene* scene = gameObject().scene_) {
        const auto& roots = scene->rootObjects();
        const auto it = std::find(roots.begin(), roots.end(), &gameObject());
        return static_cast<std::size_t>(it - roots.begin());
    }
    return 0;
}

// The index counts after the removal: in a, b, c, moving a to 1 gives b, a, c. An index past the
// end puts it last.
void Transform::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

// Normalizing at each level keeps rounding errors from growing along the chain.
Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * rotation).Normalized() : rotation.Normalized();
}

// Multiplies axis by axis and ignores rotation, so it is inexact for a turned child under an
// unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Scales, turns, then moves. With scale 2, no rotation and position (1,0,0), local (3,0,0) becomes
// (7,0,0) in the parent.
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the outermost parent inward: 7 less 1 is 6, divided by 2 is 3. An
// axis of zero scale was flattened and cannot be recovered, so it gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
    auto divide = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {divide(unrotated.x, localScale_.x), divide(unrotated.y, localScale_.y), divide(unrotated.z, localScale_.z)};
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    const Vector3 direction = worldPoint - position();
    // A target nearer than about 1e-6 units gives no usable direction, so the rotation stays.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace engine
