/*
 * Holds an object's placement relative to its parent, with links to the parent and the ordered
 * children. Local setters write the fields directly, while world getters and setters go through
 * the parent chain. The tree's pointers own nothing: World owns the objects and unlinks them when
 * they are destroyed.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class Owner>
class FieldSet;

// Position, rotation and scale relative to a parent, and the ordered children.
class Transform : public Component {
public:
    static constexpr std::string_view kTypeName = "Transform";
    // For scripts: position (read-only), localPosition, localEulerAngles, localScale.
    static void Describe(FieldSet<Transform>& fields);

    // Hierarchy
    Transform* parent() const { return parent_; }
    // With worldPositionStays, rotation and scale are carried over as well; without it the local
    // values stay and the object shifts with its new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    // The live list: reparenting, reordering or destroying a child changes it, so do not iterate
    // it across such calls.
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names joined by "/" below this one.
    Transform* Find(std::string_view nameOrPath) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    // Local placement
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion localRotation() const { return localRotation_; }
    // Normalized because rotation() returns this field as it is for an object without a parent.
    void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation.Normalized(); }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    // World placement
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    // Conversions and moves
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Turns only: neither scale nor position is applied, unlike TransformPoint.
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up());

private:
    friend class World;
    friend class GameObject;
    void DetachFromParent();

    // Null for a root and for an object not yet placed.
    Transform* parent_ = nullptr;
    // The order is the sibling order, and decides which of two children with the same name Find
    // returns.
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    // Starts at one because a zero scale would flatten the object and its children to a point.
    Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
