/*
 * Runs trigger contacts and ray casts over flat lists of colliders and bodies, which join and
 * leave through Add and Remove. Each fixed step takes a new step number, looks for touching pairs,
 * records them in a ContactList under that number, ends the pairs that were not touched, and only
 * then calls handlers. New pairs wait as handles in begun_ and begun2D_, so handlers run when the
 * walks over the collider lists are over. The 3D sweep needs the shape from the step before, so
 * PlaceColliders has to run before FindBegun3D.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HookCall.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

bool OnLayer(const GameObject& object, std::span<const std::string_view> layers) {
    if (layers.empty()) return true;
    return std::find(layers.begin(), layers.end(), object.layer()) != layers.end();
}

// The enabled body on the collider's object or on its nearest ancestor that has one.
template <class Body>
const Body* NearestBody(const Component& collider, const std::vector<Body*>& bodies) {
    if (bodies.empty()) return nullptr;
    // Climbs from the collider's own object, so the closest body wins: with bodies on a root and
    // on its child, a collider on the grandchild belongs to the child's body.
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (const Body* body : bodies)
            if (&body->gameObject() == &t->gameObject()) return body;
    return nullptr;
}

template <class MemberT>
bool CanTouch(const MemberT& a, const MemberT& b) {
    if (&a.collider->gameObject() == &b.collider->gameObject()) return false;
    // The null test keeps two colliders without a body from counting as parts of the same one.
    if (a.body && a.body == b.body) return false;
    return a.collider->isTrigger || b.collider->isTrigger;
}

// The body's object when it is not the collider's own: it hears the collider's contacts too.
template <class Body>
Handle<GameObject> SeparateBodyObject(const Component& collider, const Body* body) {
    // Null also when the body shares the collider's object, because TellSide tells that object
    // anyway and it would hear the contact twice.
    if (!body || &body->gameObject() == &collider.gameObject()) return nullptr;
    return &body->gameObject();
}

// Tells every component of `receiver` about `other`, as long as both are still there.
template <class ColliderT, class Hook>
void TellObject(const Handle<GameObject>& receiver, const Handle<ColliderT>& other, std::string_view hookName, Hook hook) {
    // By index and re-checked every time: a handler may add, destroy or deactivate anything.
    for (std::size_t i = 0;; ++i) {
        GameObject* object = receiver.Get();
        ColliderT* otherCollider = other.Get();
        // The size is read again on each turn, so the index stays in range when a handler shrinks
        // the list.
        if (!object || !otherCollider || !object->activeInHierarchy() || i >= object->components().size()) return;
        Component& component = *object->components()[i];
        CallHook(component, hookName, [&] { hook(component, *otherCollider); });
    }
}

template <class ColliderT, class Hook>
void TellSide(const Handle<ColliderT>& self, const Handle<GameObject>& bodyObject, const Handle<ColliderT>& other,
              std::string_view hookName, Hook hook) {
    ColliderT* collider = self.Get();
    // A collider that an earlier handler disabled or destroyed silences its whole side, the body's
    // object included.
    if (!collider || !collider->isActiveAndEnabled()) return;
    TellObject(Handle<GameObject>(&collider->gameObject()), other, hookName, hook);
    if (bodyObject) TellObject(bodyObject, other, hookName, hook);
}

template <class BegunT, class Hook>
void Report(std::vector<BegunT>& begun, std::string_view hookName, Hook hook) {
    // The list must not grow during this walk; only the FindBegun methods add to it, and they have
    // finished by now.
    for (const BegunT& contact : begun) {
        TellSide(contact.first, contact.firstBody, contact.second, hookName, hook);
        TellSide(contact.second, contact.secondBody, contact.first, hookName, hook);
    }
    // Without this the same contacts would be told again at the next step.
    begun.clear();
}

template <class T>
void EraseMember(std::vector<T>& members, const void* collider) {
    // Comparing untyped addresses works because both sides come from the same static type,
    // Collider* or Collider2D*.
    std::erase_if(members, [collider](const T& member) { return member.collider == collider; });
}

}  // namespace

// ---- Ray casts ------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance,
                                                std::span<const std::string_view> layers) const {
    // Unit length makes the distances world units that compare with maxDistance: for direction (0,
    // 0, 2), RayBox would put a face 10 units away at 5.
    const Ray unit{ray.origin, ray.direction.Normalized()};
    // Written as a negation so that a NaN maxDistance is turned away as well; an infinite one
    // passes.
    if (unit.direction == Vector3::Zero() || !(maxDistance >= 0)) return std::nullopt;
    std::optional<RaycastHit> nearest;
    for (const Member& member : colliders_) {
        if (!OnLayer(member.collider->gameObject(), layers)) continue;
        const std::optional<float> distance = member.collider->IntersectRay(unit);
        // A hit at exactly maxDistance counts, and a tie keeps the earlier member: distances 7, 3,
        // 3 give the second collider.
        if (!distance || *distance > maxDistance || (nearest && *distance >= nearest->distance)) continue;
        nearest = RaycastHit{unit.GetPoint(*distance), *distance, member.collider};
    }
    return nearest;
}

// ---- Taking part ----------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) { colliders_.push_back({&collider, {}, {}, false, nullptr}); }

void PhysicsWorld::Remove(Collider& collider) {
    EraseMember(colliders_, &collider);
    contacts_.Forget(collider);
}

void PhysicsWorld::Add(Collider2D& collider) { colliders2D_.push_back({&collider, nullptr}); }

void PhysicsWorld::Remove(Collider2D& collider) {
    EraseMember(colliders2D_, &collider);
    contacts2D_.Forget(collider);
}

void PhysicsWorld::Add(Rigidbody& body) { bodies_.push_back(&body); }
// A member may keep a pointer to a removed body until the next step, but its body is set afresh
// before anything reads it.
void PhysicsWorld::Remove(Rigidbody& body) { std::erase(bodies_, &body); }
void PhysicsWorld::Add(Rigidbody2D& body) { bodies2D_.push_back(&body); }
void PhysicsWorld::Remove(Rigidbody2D& body) { std::erase(bodies2D_, &body); }

// ---- Stepping -------------------------------------------------------------------------------

void PhysicsWorld::AfterFixedUpdate() {
    // Raised before both passes, so that this step's touches differ from those of the last one.
    ++step_;
    Step3D();
    Step2D();
}

void PhysicsWorld::Step3D() {
    if (bodies_.empty()) {
        // Nothing moves: no sweeps, and the next one starts from where things stand then.
        for (Member& member : colliders_) member.placed = false;
    } else {
        PlaceColliders();
        FindBegun3D();
    }
    // Runs with or without bodies: when none is left, no pair was touched in this step and the
    // ongoing contacts end here.
    contacts_.EndUntouched(step_);
    Report(begun_, "OnTriggerEnter", [](Component& receiver, Collider& other) { receiver.OnTriggerEnter(other); });
}

void PhysicsWorld::PlaceColliders() {
    for (Member& member : colliders_) {
        const ColliderShape shape = member.collider->WorldShape();
        // Must come before the shape is overwritten. A centre that went from x = 1 to x = 4 gives
        // a motion of 3; a member not yet placed has no earlier position to measure from, so it
        // gets zero.
        member.motion = member.placed ? shape.Center() - member.shape.Center() : Vector3::Zero();
        member.shape = shape;
        member.placed = true;
        // Looked up at each step, since bodies and parents can change in between.
        member.body = NearestBody(*member.collider, bodies_);
    }
}

void PhysicsWorld::FindBegun3D() {
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const Member& mover = colliders_[i];
        if (!mover.body) continue;
        for (std::size_t j = 0; j < colliders_.size(); ++j) {
            const Member& other = colliders_[j];
            // A collider without a body never becomes the mover, so it is tried at lower indices
            // too. With bodies on 0 and 2 but not on 1, the pairs are (0, 1), (0, 2) and (2, 1).
            if (j == i || (other.body && j < i)) continue;  // two movers meet once, from the first
            if (!CanTouch(mover, other)) continue;
            // SweptTouch holds the second shape still at its final place, so the mover gets the
            // relative motion: +3 against -2 along an axis is swept as 5.
            if (!shapes::SweptTouch(mover.shape, mover.motion - other.motion, other.shape)) continue;
            // Called for continuing pairs too, because EndUntouched would otherwise end them; only
            // a true result queues a report.
            if (contacts_.Touch(*mover.collider, *other.collider, step_))
                begun_.push_back({mover.collider, other.collider, SeparateBodyObject(*mover.collider, mover.body),
                                  SeparateBodyObject(*other.collider, other.body)});
        }
    }
}

void PhysicsWorld::Step2D() {
    if (!bodies2D_.empty()) FindBegun2D();
    contacts2D_.EndUntouched(step_);
    Report(begun2D_, "OnTriggerEnter2D",
           [](Component& receiver, Collider2D& other) { receiver.OnTriggerEnter2D(other); });
}

void PhysicsWorld::FindBegun2D() {
    // All bodies are set before the pairs are tried, since the loop below reads those of both
    // sides.
    for (Member2D& member : colliders2D_) member.body = NearestBody(*member.collider, bodies2D_);
    for (std::size_t i = 0; i < colliders2D_.size(); ++i) {
        const Member2D& mover = colliders2D_[i];
        if (!mover.body) continue;
        for (std::size_t j = 0; j < colliders2D_.size(); ++j) {
            const Member2D& other = colliders2D_[j];
            if (j == i || (other.body && j < i)) continue;
            if (!CanTouch(mover, other) || !mover.collider->Overlaps(*other.collider)) continue;
            if (contacts2D_.Touch(*mover.collider, *other.collider, step_))
                begun2D_.push_back({mover.collider, other.collider, SeparateBodyObject(*mover.collider, mover.body),
                                    SeparateBodyObject(*other.collider, other.body)});
        }
    }
}

}  // namespace engine
