#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "game/data/GameData.h"
#include "game/data/LevelList.h"
#include "game/meta/arsenal/ArsenalButton.h"
#include "game/meta/arsenal/ArsenalSystem.h"
#include "game/meta/arsenal/Loadout.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/ScopeMagnification.h"
#include "game/shooting/ScopePicture.h"
#include "game/shooting/TargetConfig.h"
#include "game/shooting/ballistics/BulletDemo.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/modes/flow/SceneLoader.h"
#include "support/game/GameWorldFixture.h"
#include "support/game/ShippedContent.h"

// Every target of every level and room shows its scoring face at 24 pixels or more at 1280x720,
// through the scope that a player can own on reaching it.
//
// What a player can own: the scopes are bought in the arsenal's order (the 2x, the 4x, the 6x;
// the red dot comes with a new profile), each with coins, so owning a scope means having paid for
// it and every one before it. Diamonds are not counted: the campaign pays none.
// - On reaching campaign level N, the player has a new profile's coins and the reward of each
//   level before N, won once. The level's card recommends a scope; the recommendation never goes
//   down from one level to the next, and the player can own it by then.
// - On reaching a duel room, the player has held its entry fee: they can own the scopes that the
//   fee would have paid for.
//
// A face's span is the smaller side of the box round its scoring rings as the open scope's
// picture shows them when aimed at the target: the scope camera's view narrowed by the equipped
// scope's magnification, drawn across the scope circle of the screen.
namespace {

constexpr float kLeastSpanPixels = 24;
constexpr engine::Vector2 kSpanScreen{1280, 720};

const Pve::LevelList& ShippedCampaign() {
    static engine::ContentLibrary library;
    std::string error;
    const Pve::LevelList* list = Pve::LevelList::Find("Campaign", library, error);
    if (!list) throw std::runtime_error(error);
    return *list;
}

struct ScopePrice {
    bool isCoin = true;
    int price = 0;
};

// The box round a target's scoring rings in the scope's picture, in pixels from its centre.
struct FaceBox {
    float left = std::numeric_limits<float>::max(), right = -std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max(), top = -std::numeric_limits<float>::max();

    void Take(engine::Vector2 at) {
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        bottom = std::min(bottom, at.y);
        top = std::max(top, at.y);
    }
    float Span() const { return std::min(right - left, top - bottom); }
};

class TargetSpanTest : public GameWorldFixture {
protected:
    TargetSpanTest() { world_->screenSize = kSpanScreen; }

    // The scopes' prices as the shipped arsenal sells them, by scope index.
    std::vector<ScopePrice> ScopePrices() {
        const engine::Template* page = world_->content().FindTemplate("ArsenalPage", error_);
        EXPECT_NE(page, nullptr) << error_;
        std::vector<ScopePrice> prices(Loadout::kScopeCount);
        if (!page) return prices;
        engine::GameObject* copy = engine::Instantiate(*page);
        const auto* panel = copy->transform().Find("Scope Panel")->gameObject().GetComponent<ArsenalSystem>();
        for (const auto& button : panel->buttons)
            if (const ArsenalButton* item = button.Get(); item && Loadout::Exists(ArsenalKind::Scope, item->gunIndex))
                prices[static_cast<std::size_t>(item->gunIndex)] = {item->isCoin, item->gunValue};
        return prices;
    }

    // The best scope that `coins` pay for, bought in order from the first after the red dot.
    int OwnableScope(int coins) {
        const std::vector<ScopePrice> prices = ScopePrices();
        int owned = 0;
        for (int scope = 1; scope < Loadout::kScopeCount; ++scope) {
            const ScopePrice& next = prices[static_cast<std::size_t>(scope)];
            if (!next.isCoin || next.price > coins) break;
            coins -= next.price;
            owned = scope;
        }
        return owned;
    }

    // The smallest span of the targets' faces in the loaded scene, through that scope; each
    // target's own is checked.
    float SmallestSpan(const std::string& scene, int scope) {
        GameData::SetEquipingScopeIndex(scope);
        auto& rifle = *At(scene + "/" + ArmsPath(scene)).GetComponent<BoltActionSniperRifle>();
        engine::Camera* eye = rifle.gunCamera.Get();
        engine::Camera* lens = rifle.camera.Get();
        EXPECT_TRUE(eye && lens);
        if (!eye || !lens) return 0;
        // The view the rifle narrows to once raised.
        eye->fieldOfView = ScopeMagnification::AimFieldOfView(ScopePicture::kEyeRestFieldOfView, rifle.aimFOV);
        const float pixelsPerRadian = ScopePicture::PixelsPerRadian(ScopePicture::FieldOfView(*lens, eye), kSpanScreen);
        float smallest = std::numeric_limits<float>::max();
        const auto targets = At(scene + "/Targets").GetComponentsInChildren<TargetConfig>();
        EXPECT_FALSE(targets.empty()) << scene;
        for (const TargetConfig* target : targets) {
            const float span = FaceSpan(*lens, *target, pixelsPerRadian);
            EXPECT_GE(span, kLeastSpanPixels) << target->gameObject().Path() << " through scope " << scope;
            smallest = std::min(smallest, span);
        }
        return smallest;
    }

private:
    static std::string ArmsPath(const std::string& scene) {
        const std::string arms(BulletDemo::kArmsObjectName);
        return scene.starts_with("PvpRoom") ? "Player/Arms/" + arms : arms;
    }

    // The target aimed at: the scope camera turned to its rings' middle, each ring's edge points
    // projected into the picture.
    static float FaceSpan(engine::Camera& lens, const TargetConfig& target, float pixelsPerRadian) {
        const auto rings = target.gameObject().GetComponentsInChildren<engine::CircleCollider2D>();
        EXPECT_FALSE(rings.empty()) << target.gameObject().Path();
        engine::Vector3 middle;
        for (const auto* ring : rings)
            middle = middle + ring->transform().position() / static_cast<float>(rings.size());
        engine::Transform& eye = lens.transform();
        eye.LookAt(middle);
        const engine::Quaternion toView = eye.rotation().Inverse();
        FaceBox box;
        for (const auto* ring : rings) {
            const engine::Transform& place = ring->transform();
            const float radius = ring->WorldRadius();
            for (const engine::Vector3 edge : {place.right(), place.right() * -1.0f, place.up(), place.up() * -1.0f}) {
                const engine::Vector3 local = toView * (place.position() + edge * radius - eye.position());
                box.Take({pixelsPerRadian * local.x / local.z, pixelsPerRadian * local.y / local.z});
            }
        }
        return box.Span();
    }

    std::string error_;
};

class LevelTargetSpanTest : public TargetSpanTest, public ::testing::WithParamInterface<int> {
protected:
    const Pve::LevelAsset& Level() { return *ShippedCampaign().Level(GetParam()); }
    // A new profile's coins and the reward of every level before this one.
    int CoinsOnReaching() {
        int coins = GameData::Coins();
        for (const Pve::LevelAsset& before : ShippedCampaign().levels())
            if (before.level < GetParam()) coins += before.reward;
        return coins;
    }
};

TEST_P(LevelTargetSpanTest, TheRecommendedScopeCanBeOwnedAndShowsEveryTargetLargeEnough) {
    const int scope = Level().recommendedScope;
    if (const Pve::LevelAsset* before = ShippedCampaign().Level(GetParam() - 1)) {
        EXPECT_GE(scope, before->recommendedScope) << "the recommendation goes down";
    }
    const int coins = CoinsOnReaching();
    EXPECT_LE(scope, OwnableScope(coins)) << coins << " coins on reaching the level";
    const std::string scene = SceneLoader::PveSceneName(GetParam());
    Load(scene);
    const float span = SmallestSpan(scene, scope);
    RecordProperty("smallestSpanPixels", std::to_string(span));
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelTargetSpanTest, ::testing::Range(1, 51));

class RoomTargetSpanTest : public TargetSpanTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoomTargetSpanTest, TheScopeTheFeeWouldBuyShowsTheTargetLargeEnough) {
    const std::vector<Pvp::RoomSetting> rooms = ShippedContent::Rooms();
    ASSERT_EQ(rooms.size(), 5u);
    const Pvp::RoomSetting& room = rooms[static_cast<std::size_t>(GetParam())];
    Pvp::RoomManager::CurrentRoomSetting = room;
    const int scope = OwnableScope(room.startCoins);
    for (const int variant : {1, 2}) {
        const std::string scene = SceneLoader::PvpSceneName(room.id, variant);
        Load(scene);
        const float span = SmallestSpan(scene, scope);
        RecordProperty("smallestSpanPixels" + std::to_string(variant), std::to_string(span));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomTargetSpanTest, ::testing::Range(0, 5));

}  // namespace
