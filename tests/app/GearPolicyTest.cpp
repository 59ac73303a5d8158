#include "app/headless/autoplay/GearPolicy.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/headless/autoplay/ArsenalHands.h"
#include "app/headless/autoplay/AutoplaySession.h"
#include "app/headless/autoplay/MenuHands.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"
#include "game/data/GameData.h"
#include "game/meta/arsenal/Loadout.h"
#include "game/shooting/ScopeMagnification.h"
#include "ShippedGameTest.h"

namespace {

constexpr engine::Vector2 kGearScreen{1280, 720};

// A small arsenal: rifles 0 (slow, cheap), 1 (the starter), 2 and 3 for coins, 4 for diamonds;
// scopes 1 to 3 for coins in order, 4 for diamonds.
std::vector<ArsenalItem> TestStock() {
    return {{ArsenalKind::Rifle, 0, 500, true, "M24"},      {ArsenalKind::Rifle, 2, 2000, true, "SVD"},
            {ArsenalKind::Rifle, 3, 6000, true, "Scout"},   {ArsenalKind::Rifle, 4, 60, false, "AWM"},
            {ArsenalKind::Scope, 1, 400, true, "2x"},       {ArsenalKind::Scope, 2, 600, true, "4x"},
            {ArsenalKind::Scope, 3, 1500, true, "6x"},      {ArsenalKind::Scope, 4, 150, false, "8x"}};
}

GearPolicy TestPolicy() { return GearPolicy(TestStock(), {90, 100, 115, 125, 150}); }

TEST(GearPolicy, TheCardsScopeComesFirstWhateverItLeaves) {
    const GearPolicy policy = TestPolicy();
    // The 4x is recommended: the 2x before it in the arsenal's order, then the 4x, with no reserve kept.
    const Gear gear = policy.Bought(Gear::Starting(), 1000, 0, 2, 5000);
    EXPECT_TRUE(gear.scopes[1]);
    EXPECT_TRUE(gear.scopes[2]);
    EXPECT_FALSE(gear.scopes[3]);
    EXPECT_EQ(gear.rifle, 1);
    // Saving for the card's scope, nothing else is bought.
    const auto next = policy.NextPurchase(Gear::Starting(), 300, 0, 1, 0);
    EXPECT_FALSE(next) << "the 2x is short of 100, and the coins wait for it";
}

TEST(GearPolicy, ThenTheCheapestBetterItemThatKeepsTheReserve) {
    const GearPolicy policy = TestPolicy();
    Gear owned = Gear::Starting();
    owned.scopes[1] = owned.scopes[2] = owned.scopes[3] = true;
    // The M24 is slower than the starter and never bought; the SVD once 2000 leave the reserve.
    EXPECT_FALSE(policy.NextPurchase(owned, 3999, 0, 2, 2000));
    const auto svd = policy.NextPurchase(owned, 4000, 0, 2, 2000);
    ASSERT_TRUE(svd);
    EXPECT_EQ(svd->index, 2);
    const Gear bought = policy.Bought(owned, 9999, 0, 2, 2000);
    EXPECT_EQ(bought.rifle, 2) << "the Scout would leave less than the reserve after the SVD";
    EXPECT_EQ(policy.Bought(owned, 10000, 0, 2, 2000).rifle, 3) << "exactly the reserve is kept";
    EXPECT_FALSE(bought.rifles[0]);
    // Diamonds buy the diamond rifle, and the diamond scope, as soon as they pay.
    const Gear diamonds = policy.Bought(owned, 0, 210, 2, 2000);
    EXPECT_EQ(diamonds.rifle, 4);
    EXPECT_TRUE(diamonds.scopes[4]);
}

TEST(GearPolicy, ALevelTakesTheCardsScopeAndADuelTheOneWhoseMarksReach) {
    Gear owned = Gear::Starting();
    owned.scopes[1] = owned.scopes[2] = owned.scopes[3] = true;
    EXPECT_EQ(GearPolicy::LevelScope(owned, 2), 2);
    EXPECT_EQ(GearPolicy::LevelScope(owned, 4), 3) << "the best it owns below a scope it lacks";
    EXPECT_EQ(GearPolicy::LevelScope(Gear::Starting(), 3), 0);

    const GearPolicy policy = TestPolicy();
    // The 6x's last mark is at 16 mils, the 4x's at 26, the 2x's at 50 (at 1280x720).
    EXPECT_FLOAT_EQ(GearPolicy::MarkReachMils(3, kGearScreen), 16);
    EXPECT_FLOAT_EQ(GearPolicy::MarkReachMils(2, kGearScreen), 26);
    EXPECT_FLOAT_EQ(GearPolicy::MarkReachMils(1, kGearScreen), 50);
    // 80 m in calm air: a small hold, the 6x. 300 m in a wind of 1: drop and drift ask 24.75
    // mils of the starter: the 4x. A wind of 3: 44.6 mils, past the 4x, the 2x; of 4, past
    // every mark but the red dot's.
    EXPECT_EQ(policy.DuelScope(owned, 80, 0, kGearScreen), 3);
    EXPECT_NEAR(policy.WorstHoldMils(1, 300, 1), 24.75, 0.01);
    EXPECT_EQ(policy.DuelScope(owned, 300, 1, kGearScreen), 2);
    EXPECT_EQ(policy.DuelScope(owned, 300, 3, kGearScreen), 1);
    EXPECT_EQ(policy.DuelScope(owned, 300, 4, kGearScreen), 0);
    EXPECT_EQ(policy.DuelScope(Gear::Starting(), 300, 1, kGearScreen), 0) << "only the red dot";
}

class ShippedGearTest : public ShippedGameTest {};

// The policy's reckoning of a scope's marks holds for the shipped arms' scope camera.
TEST_F(ShippedGearTest, TheScopeCamerasViewIsTheShippedArms) {
    engine::ContentLibrary library;
    std::string error;
    const engine::Template* arms = engine::Template::Find("SniperArms", library, error);
    ASSERT_NE(arms, nullptr) << error;
    bool found = false;
    for (const auto& child : arms->description()["children"])
        if (child.value("name", "") == "Rifle")
            for (const auto& part : child["children"])
                if (part.value("name", "") == "ScopeCamera")
                    for (const auto& component : part["components"])
                        if (component.contains("Camera")) {
                            EXPECT_EQ(component["Camera"]["fieldOfView"].get<float>(), GearPolicy::kScopeCameraFieldOfView);
                            found = true;
                        }
    EXPECT_TRUE(found) << "no Rifle/ScopeCamera in the arms";
}

// Through the menu's arsenal page: the 2x bought with exactly its price, then the red dot equipped
// again by its item, as a person presses them.
TEST_F(ShippedGearTest, TheArsenalsHandsBuyAndEquipThroughThePage) {
    AutoplayGame game(4);
    std::ostringstream errors;
    ASSERT_TRUE(game.Started(errors)) << errors.str();
    std::string error;
    const auto policy = GearPolicy::OfGame(game.world(), error);
    ASSERT_TRUE(policy) << error;
    MenuHands hands(game.world());
    ArsenalHands arsenal(hands);
    const auto find = [&](ArsenalKind kind, int index) {
        for (const ArsenalItem& item : policy->items())
            if (item.kind == kind && item.index == index) return item;
        ADD_FAILURE() << "no item " << index;
        return ArsenalItem{};
    };
    const ArsenalItem twoX = find(ArsenalKind::Scope, 1);
    GameData::SetCoins(twoX.price);
    ASSERT_TRUE(arsenal.Buy(twoX, error)) << error;
    EXPECT_EQ(GameData::Coins(), 0);
    EXPECT_EQ(Loadout::Equipped(ArsenalKind::Scope), 1) << "a new scope is equipped as it is bought";
    ASSERT_TRUE(arsenal.Equip(find(ArsenalKind::Scope, 0), error)) << error;
    EXPECT_EQ(Loadout::Equipped(ArsenalKind::Scope), 0);
    EXPECT_FALSE(arsenal.Buy(find(ArsenalKind::Rifle, 2), error)) << "no coins for the SVD";
    EXPECT_NE(error.find("did not sell"), std::string::npos) << error;
    EXPECT_TRUE(arsenal.Leave(error)) << error;
}

}  // namespace
