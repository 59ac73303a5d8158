/*
 * Builds a rig of rifle arms in a world for tests and wires it to a controller under test. The
 * constructor creates the inactive arms with cameras, effects, animator, solver and audio sources,
 * and keeps pointers to them. Fill() later copies those pointers into a controller, along with
 * content looked up by name. Setup has to be finished before Activate(), which switches the arms
 * on and steps one frame.
 */
#include "RifleArmsRig.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/shooting/GameManager.h"
#include "game/shooting/TargetConfig.h"
#include "support/game/GameWorldFixture.h"

namespace {

// The position is relative to the parent, so nested calls add up: the muzzle ends at 0.3 + 0.8 =
// 1.1 along z from the arms.
engine::GameObject& ChildOf(engine::GameObject& parent, const std::string& name, engine::Vector3 position) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    child->transform().SetLocalPosition(position);
    return *child;
}

}  // namespace

RifleArmsRig::RifleArmsRig(engine::World& world) : world(world) {
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();

    arms = engine::GameObject::Create("arms_sniper_01 ");
    arms->transform().SetPosition({0, 1.6f, 0});
    // Inactive before any component is added, so nothing attached here or by Equip() starts with
    // half-filled fields.
    arms->SetActive(false);
    gunCamera = ChildOf(*arms, "GunCamera", {}).AddComponent<engine::Camera>();
    rifleModel = &ChildOf(*arms, "Rifle", {0.12f, -0.12f, 0.3f}).transform();
    scopeCamera = ChildOf(rifleModel->gameObject(), "ScopeCamera", {0, 0.06f, 0}).AddComponent<engine::Camera>();
    engine::GameObject& muzzlePoint = ChildOf(rifleModel->gameObject(), "Muzzle", {0, 0, 0.8f});
    muzzle = muzzlePoint.AddComponent<engine::ParticleSystem>();
    sparks = ChildOf(muzzlePoint, "Sparks", {}).AddComponent<engine::ParticleSystem>();
    light = ChildOf(muzzlePoint, "Light", {}).AddComponent<engine::Light>();

    animator = arms->AddComponent<engine::Animator>();
    std::string error;
    // A failed lookup only records a test failure with the error text; construction carries on
    // with an empty controller reference.
    animator->controller = engine::AnimatorControllerRef(engine::AnimatorController::Find("SniperArms", world.content(), error));
    EXPECT_TRUE(animator->controller) << error;
    solver = arms->AddComponent<BulletDemo>();
    // The solver takes the muzzle's transform as its player position, not that of the arms or a
    // camera.
    solver->playerPos = &muzzlePoint.transform();
    mainSource = arms->AddComponent<engine::AudioSource>();
    shootSource = arms->AddComponent<engine::AudioSource>();
}

// Leaves the scope camera out: Equip() sets it on the concrete controller type after this call.
void RifleArmsRig::Fill(RifleHandling& controller) const {
    controller.gunCamera = gunCamera;
    controller.aimFOV = 20;
    controller.fireRate = 1;
    controller.ammo = 5;
    std::string error;
    controller.scopeRenderMaterial = engine::MaterialRef(engine::Material::Find("Scope", world.content(), error));
    EXPECT_TRUE(controller.scopeRenderMaterial) << error;
    controller.fadeColor = kFade;
    controller.defaultColor = kClear;
    controller.muzzleParticles = muzzle;
    controller.sparkParticles = sparks;
    controller.muzzleFlashLight = light;
    controller.mainAudioSource = mainSource;
    controller.shootAudioSource = shootSource;
    controller.SoundClips.shootSound = engine::AudioClipRef(Clip("1Gun"));
    controller.SoundClips.silencerShootSound = engine::AudioClipRef(Clip("silencerShot"));
    controller.SoundClips.aimSound = engine::AudioClipRef(Clip("aim"));
    controller.SoundClips.holsterSound = engine::AudioClipRef(Clip("holster"));
    controller.SoundClips.takeOutSound = engine::AudioClipRef(Clip("takeout"));
}

void RifleArmsRig::Activate() {
    arms->SetActive(true);
    world.Step(1.0f / 60.0f);
}

engine::GameObject& RifleArmsRig::Board(const std::string& name, const std::string& layer, float distance,
                                        bool isTarget) {
    engine::GameObject* board = engine::GameObject::Create(name);
    board->SetLayer(layer);
    // The distance is the world z of the box's centre. At 100 the front face lies at 99.9, half
    // the 0.2 thickness nearer, and the box spans x from -2 to 2 and y from -0.4 to 3.6.
    board->transform().SetPosition({0, 1.6f, distance});
    board->AddComponent<engine::BoxCollider>()->size = {4, 4, 0.2f};
    if (isTarget) board->AddComponent<TargetConfig>();
    return *board;
}

// An unknown clip fails the test without stopping it, and the null pointer is still returned.
const engine::AudioClip* RifleArmsRig::Clip(const std::string& name) const {
    std::string error;
    const engine::AudioClip* clip = engine::AudioClip::Find(name, world.content(), error);
    EXPECT_TRUE(clip) << error;
    return clip;
}
