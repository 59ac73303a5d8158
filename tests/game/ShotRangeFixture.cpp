/*
 * Builds the scene that shot tests fire in and turns a wanted landing point into an aim point. The
 * constructor sets the global weapon and ballistics values first, then creates the arms with their
 * solver and an empty parent for targets. A test adds targets, lets a frame run so components
 * start, and then shoots. Bullets and their camera are found by searching the scene, because the
 * fixture keeps no pointer to them.
 */
#include "ShotRangeFixture.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/shooting/PvpEventCtrl.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/shooting/bullet/BulletClearSelf.h"
#include "game/shooting/bullet/BulletMoveTarget.h"

namespace {

// A template that can't be found is recorded as a test failure with the library's message, and
// null is returned.
const engine::Template* ShippedTemplate(engine::World& world, const std::string& name) {
    std::string error;
    const engine::Template* found = world.content().FindTemplate(name, error);
    if (!found) ADD_FAILURE() << error;
    return found;
}

}  // namespace

ShotRangeFixture::ShotRangeFixture() {
    // Ten identical rows, so the equipped index 1 and its neighbours give the same gun. These
    // values outlive the fixture, so every construction sets them again.
    ReadCSV::gunConfig.assign(10, GunConfig{"test", 100, 1, 1, 1, 1});
    GameData::SetEquipingWeaponIndex(1);
    Pvp::RoomManager::currentWindSpeed = 0;
    BulletDemo::ValueAwake = 100;
    BulletDemo::ValueWind = 0;

    manager_ = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    targets_ = engine::GameObject::Create("Targets");
    arms_ = engine::GameObject::Create(std::string(BulletDemo::kArmsObjectName));
    solver_ = arms_->AddComponent<BulletDemo>();
    solver_->playerPos = &arms_->transform();
    solver_->spawnObj = engine::TemplateRef(ShippedTemplate(*world_, "Bullet"));
    solver_->bulletTrace = engine::TemplateRef(ShippedTemplate(*world_, "BulletHole"));
}

engine::GameObject& ShotRangeFixture::AddTarget(const std::string& name, engine::Vector3 position,
                                                const std::string& templateName) {
    engine::GameObject* target = engine::Instantiate(*ShippedTemplate(*world_, templateName), &targets_->transform());
    target->SetName(name);
    target->transform().SetPosition(position);
    return *target;
}

AudioManager& ShotRangeFixture::AddSoundPlayer(const std::vector<std::string>& names) {
    engine::GameObject* object = engine::GameObject::Create("Audio");
    object->SetActive(false);  // the records are in place before the player is created
    auto* player = object->AddComponent<AudioManager>();
    for (const std::string& name : names) {
        Sound sound;
        sound.name = name;
        player->sounds.push_back(sound);
    }
    object->SetActive(true);
    return *player;
}

engine::GameObject& ShotRangeFixture::BodyOf(engine::GameObject& target) {
    return target.transform().Find("Body")->gameObject();
}

void ShotRangeFixture::ShootAt(engine::GameObject& target, engine::Vector2 landing) {
    const engine::Vector3 face = target.transform().position();
    const engine::Vector3 wanted{face.x + landing.x, face.y + landing.y, face.z};
    // Without wind the solver lifts the aim point by the drop of its own distance: aim that much
    // lower, settling the distance in a few rounds.
    engine::Vector3 aim = wanted;
    // Only the height changes, but it alters the distance and so the drop, hence the repeats. At
    // 60 units, t is 60 / 100 = 0.6 and the drop is 0.18 * g, scaled by the resistance factor.
    for (int round = 0; round < 4; ++round) {
        const float t = engine::Vector3::Distance(arms_->transform().position(), aim) / BulletDemo::ValueAwake;
        aim.y = wanted.y - t * t * (BulletDemo::g * 0.5f) * (1 - BulletDemo::ResistAngle * 0.01f);
    }
    // The solver is given the body, which carries the TargetConfig, not the root.
    solver_->Fire(aim, &BodyOf(target));
}

// Recognised by its flight component, so the result is null once no such component is found.
engine::GameObject* ShotRangeFixture::Bullet() const {
    auto* flight = engine::FindObjectOfType<BulletMoveTarget>();
    return flight ? &flight->gameObject() : nullptr;
}

engine::GameObject* ShotRangeFixture::BulletCamera() const {
    auto* camera = engine::FindObjectOfType<BulletClearSelf>();
    return camera ? &camera->gameObject() : nullptr;
}
