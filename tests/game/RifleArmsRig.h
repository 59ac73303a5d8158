#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/shooting/RifleHandling.h"
#include "game/shooting/ballistics/BulletDemo.h"

// Rifle arms built as the scenes build them, with the shipped state machine "SniperArms": the
// arms (animator, solver, two audio sources, a controller), a gun camera, the rifle model that
// the raise moves with the scope camera on it, muzzle effects, and a match manager. The arms
// stay inactive until Activate(), so a test can set the controller's fields before creation.
class RifleArmsRig {
public:
    explicit RifleArmsRig(engine::World& world);

    // Adds the controller with everything a scene would give it: views, effects, sources and
    // clips, the scope material and its colours, 5 rounds, 1 shot a second, an aim FOV of 20.
    template <class Controller>
    Controller& Equip() {
        auto* controller = arms->AddComponent<Controller>();
        Fill(*controller);
        controller->camera = scopeCamera;
        return *controller;
    }
    void Activate();  // creates the arms and steps one frame

    // A box on `layer` `distance` ahead of the scope, across the aim, carrying a TargetConfig
    // when it is a target.
    engine::GameObject& Board(const std::string& name, const std::string& layer, float distance, bool isTarget);

    const engine::AudioClip* Clip(const std::string& name) const;

    engine::World& world;
    engine::GameObject* arms = nullptr;
    engine::Animator* animator = nullptr;
    BulletDemo* solver = nullptr;
    engine::AudioSource* mainSource = nullptr;
    engine::AudioSource* shootSource = nullptr;
    engine::Camera* gunCamera = nullptr;
    engine::Transform* rifleModel = nullptr;
    engine::Camera* scopeCamera = nullptr;
    engine::ParticleSystem* muzzle = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    engine::Light* light = nullptr;

    static constexpr engine::Color kFade{0.1f, 0.1f, 0.1f, 1};
    static constexpr engine::Color kClear{1, 1, 1, 1};

private:
    void Fill(RifleHandling& controller) const;
};
