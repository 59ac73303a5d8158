/*
 * Checks how a wheel sector turns its prize into a view: one icon switched on by name and the
 * amount as text. Each test builds a sector over icons of its own choosing, gives it a prize or
 * none, then enables it or calls `UpdateView`, and reads back the icons' flags and the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/meta/wheel/WheelSector.h"
#include "support/game/GameWorldFixture.h"

namespace {

using MiniGame::RewardType;

// A sector whose icon root holds icons named `icons`, shown "7" before any prize.
class WheelSectorTest : public GameWorldFixture {
protected:
    MiniGame::WheelSector& Sector(const std::vector<std::string>& icons) {
        engine::GameObject* root = engine::GameObject::Create("Icons");
        for (const std::string& name : icons) engine::GameObject::Create(name)->transform().SetParent(&root->transform());
        auto* text = engine::GameObject::Create("Amount")->AddComponent<uifw::Text>();
        text->text = "7";
        engine::GameObject* object = engine::GameObject::Create("Sector");
        // Switched off before the component is added, so that enabling is left to the test, after
        // the icon root, the text and the prize are in place.
        object->SetActive(false);
        auto* sector = object->AddComponent<MiniGame::WheelSector>();
        sector->iconRoot = &root->transform();
        sector->amountText = text;
        return *sector;
    }
    // One flag per icon, in the order the names were passed to `Sector`, since the icons were
    // parented in that order.
    static std::vector<bool> Shown(const MiniGame::WheelSector& sector) {
        std::vector<bool> shown;
        for (const engine::Transform* icon : sector.iconRoot->children()) shown.push_back(icon->gameObject().activeSelf());
        return shown;
    }
};

TEST_F(WheelSectorTest, EnablingShowsOnlyTheIconNamedLikeThePrizeAndItsAmount) {
    // The asset's name "Gems" and its second type `Coins` both differ from its first type: only
    // `Gem` may pick the icon.
    MiniGame::RewardAsset prize{"Gems", RewardType::Gem, RewardType::Coins, 25, 1};
    MiniGame::WheelSector& sector = Sector({"Coins", "Gem", "gem", "Blank"});
    sector.reward = MiniGame::RewardAssetRef(&prize);
    sector.gameObject().SetActive(true);
    EXPECT_EQ(Shown(sector), (std::vector<bool>{false, true, false, false})) << "the name is matched exactly";
    EXPECT_EQ(sector.amountText->text, "25");
}

TEST_F(WheelSectorTest, APrizeKindWithoutAnIconLeavesEveryIconOff) {
    MiniGame::RewardAsset prize{"Rifle", RewardType::SniperAwm, RewardType::Coins, 1, 1};
    MiniGame::WheelSector& sector = Sector({"Coins", "Gem"});
    sector.reward = MiniGame::RewardAssetRef(&prize);
    // Called on a sector that is still switched off: the view changes without being enabled.
    sector.UpdateView();
    EXPECT_EQ(Shown(sector), (std::vector<bool>{false, false}));
    EXPECT_EQ(sector.amountText->text, "1");
}

TEST_F(WheelSectorTest, ASectorWithoutAPrizeKeepsWhatItShows) {
    MiniGame::WheelSector& sector = Sector({"Coins", "Gem"});
    // The icons were created switched on, so two true flags mean that enabling touched neither.
    sector.gameObject().SetActive(true);
    EXPECT_EQ(Shown(sector), (std::vector<bool>{true, true}));
    EXPECT_EQ(sector.amountText->text, "7");
}

}  // namespace
