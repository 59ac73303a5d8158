#pragma once

#include <array>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// What a shootable object is: a scoring target that takes bullet marks, or something that breaks.
enum class TargetType : int { target = 0, other = 1 };

template <>
struct engine::EnumTraits<TargetType> {
    static constexpr std::array<std::string_view, 2> names{"target", "other"};
};

// Marks a target object: its kind, its patrol, and what a hit does to it.
class TargetConfig : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TargetConfig";
    static void Describe(engine::FieldSet<TargetConfig>& fields);

    // Asked for every object the bullet hit: true when it takes a bullet mark.
    virtual bool ComputeScores();

    TargetType type = TargetType::target;
    bool isLeft = false;     // patrol along local x
    bool isForward = false;  // patrol along local y (vertical)
    bool isUp = false;       // patrol along local z (depth)
    bool isMove = false;     // the patrol runs
    float moveSpeed = 0.2f;
    float distanceSpace = 0.5f;  // half-width of the patrol range
    engine::Handle<engine::GameObject> hitEffect;
    engine::Vector3 selfPos;  // centre of the patrol range
    int selfForward = 0;      // direction on z
    int selfLeft = 0;         // direction on x
    int selfUp = 0;           // direction on y
    engine::Vector3 moveVec3;

protected:
    void Start() override;
    void Update() override;

private:
    void Patrol();
};
