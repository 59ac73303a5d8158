#pragma once

#include <string_view>

#include "engine/content/ComponentType.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "game/shooting/RifleHandling.h"

class BulletDemo;

// A simpler rifle controller for training: the handling of the sniper rifle without pointer
// aiming, breath sway or bus messages. Its hit detection is triggered by the scene (a fire
// button) and hands a hit on the "Target" layer straight to the solver. Meant to be derived
// from; content may also use it as it is.
class Firearms : public RifleHandling {
public:
    static constexpr std::string_view kTypeName = "Firearms";
    static void Describe(engine::FieldSet<Firearms>& fields);

    // One shot through the middle of the screen; nothing at all happens on a miss.
    virtual void Detection();

    engine::Handle<BulletDemo> bulletDemo;
    engine::Handle<engine::Camera> camera;  // the ray camera

protected:
    Firearms() = default;
    // Content creates it through the type registry.
    friend const engine::ComponentType& engine::TypeOf<Firearms>();

    void Awake() override;
    void Update() override;
    void AnimationCheck() override;
};
