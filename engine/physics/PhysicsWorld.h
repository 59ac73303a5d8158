#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/physics/ContactList.h"
#include "engine/physics/Ray.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

class Collider;
class Collider2D;
class Rigidbody;
class Rigidbody2D;

// The physics of one world (World::Get<PhysicsWorld>()): ray casts against its colliders, and
// after every physics step the trigger contacts that began, told to both sides. 3D and 2D are
// separate: a 3D collider never touches a 2D one.
//
// Contact rules: a contact needs a body (Rigidbody, Rigidbody2D) on at least one side and a
// trigger on at least one side; two colliders of the same object or of the same body never touch.
// A 3D collider is swept along its motion since the previous step relative to the other (turns
// within a step are not swept; in its first step it is where it stands), so a fast one cannot
// pass a thin one unseen; a 2D contact is an overlap where they stand. Every component of each
// side's object hears OnTriggerEnter(other) (OnTriggerEnter2D), disabled ones too, and so does
// the body's object when the body is on an ancestor; the side that has the body is told first.
// A side that a handler destroyed or deactivated hears no more, and a destroyed collider is
// never passed on.
class PhysicsWorld : public WorldSystem {
public:
    // Ray casts: the nearest hit within `maxDistance` on one of `layers` (every layer when empty).
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                      std::span<const std::string_view> layers) const;

    // Taking part: colliders and bodies join when enabled on an active object and leave when
    // disabled, which every destruction does first.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);

    // Stepping
    void AfterFixedUpdate() override;

    // The contacts going on now, 3D and 2D.
    std::size_t contactCount() const { return contacts_.size(); }
    std::size_t contactCount2D() const { return contacts2D_.size(); }

private:
    struct Member {
        Collider* collider;
        ColliderShape shape;  // where it stood at the last step
        Vector3 motion;       // of its centre during the last step
        bool placed = false;  // it has been through a step since it joined
        const Rigidbody* body = nullptr;
    };
    struct Member2D {
        Collider2D* collider;
        const Rigidbody2D* body = nullptr;
    };
    template <class ColliderT>
    struct Begun {
        Handle<ColliderT> first, second;
        Handle<GameObject> firstBody, secondBody;  // set when the body is on another object
    };

    void Step3D();
    void PlaceColliders();
    void FindBegun3D();
    void Step2D();
    void FindBegun2D();

    std::vector<Member> colliders_;
    std::vector<Member2D> colliders2D_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Rigidbody2D*> bodies2D_;
    ContactList<Collider> contacts_;
    ContactList<Collider2D> contacts2D_;
    std::vector<Begun<Collider>> begun_;
    std::vector<Begun<Collider2D>> begun2D_;
    std::uint64_t step_ = 0;
};

}  // namespace engine
