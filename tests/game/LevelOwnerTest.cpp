/*
 * Tests that the campaign's levels have one owner, the level list, and that the selection screen,
 * its entries and the current level point at its records instead of holding copies. This is why
 * the tests compare addresses. Getting the selection popup and running a few frames makes the
 * screen name its campaign, so that has to come before any question about levels.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/LevelAsset.h"
#include "game/data/LevelList.h"
#include "game/modes/pve/LevelEntry.h"
#include "game/modes/pve/LevelInfoPopup.h"
#include "game/modes/pve/LevelSelectPopup.h"
#include "game/modes/pve/SettlementFlow.h"
#include "game/ui/PopupHub.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/popups/PopupCatalogue.h"

namespace {

using UiCtrl::Popup::LevelSelectPopup;

// The shipped campaign, as the selection screen's content names it.
class LevelOwnerTest : public GameWorldFixture {
protected:
    // Throws because GoogleTest's ASSERT macros can't be used in a function that returns a value;
    // the exception fails the test that called it.
    const Pve::LevelList& Campaign() {
        std::string error;
        const Pve::LevelList* list = Pve::LevelList::Find("Campaign", world_->content(), error);
        if (!list) throw std::runtime_error(error);
        return *list;
    }
};

TEST_F(LevelOwnerTest, TheSelectionItsEntriesAndTheCurrentLevelReferToTheListsOwnRecords) {
    ASSERT_NE(uifw::PopupCatalogue::Get("PVE - Level Selection"), nullptr);
    Frames(2);
    const Pve::LevelList& campaign = Campaign();
    EXPECT_EQ(&LevelSelectPopup::LevelAssets(), &campaign.levels());

    const auto entries = engine::FindObjectsOfType<Pve::LevelEntry>();
    ASSERT_EQ(entries.size(), campaign.levels().size());
    for (const Pve::LevelEntry* entry : entries) {
        ASSERT_TRUE(entry->levelData);
        // The record is looked up by the entry's own level number, so this check holds in whatever
        // order the entries were found.
        EXPECT_EQ(entry->levelData.Get(), campaign.Level(entry->levelData->level));
    }

    engine::GameObject::Create("Hub")->AddComponent<PopupHub>();
    // Here the order does matter: the entry at index 1 must be level 2 for the last expectation to
    // hold.
    entries[1]->OpenInfoPopup();
    Frames(1);
    auto* card = engine::FindObjectOfType<UiCtrl::Popup::LevelInfoPopup>();
    ASSERT_NE(card, nullptr);
    card->StartGame();
    EXPECT_EQ(Pve::LevelAsset::CurrentLevelAsset.Get(), campaign.Level(2));
}

TEST_F(LevelOwnerTest, TheNextLevelIsTheListsNextRecordAndThereIsNoneAfterTheLast) {
    ASSERT_NE(uifw::PopupCatalogue::Get("PVE - Level Selection"), nullptr);
    Frames(2);
    const Pve::LevelList& campaign = Campaign();
    // Levels are numbered from 1 without gaps, so the count is also the number of the last level.
    const int last = static_cast<int>(campaign.levels().size());
    EXPECT_EQ(LevelSelectPopup::FindLevel(2).Get(), campaign.Level(2));
    EXPECT_FALSE(LevelSelectPopup::FindLevel(0));
    EXPECT_FALSE(LevelSelectPopup::FindLevel(last + 1));
    EXPECT_FALSE(Pve::SettlementFlow::NextLevelIsOpen(last));
}

// The first list has a single level, so the absence of a level 2 at the end shows that the shipped
// campaign, which has one, did not take its place.
TEST_F(LevelOwnerTest, TheFirstListNamedInARunStaysItsCampaign) {
    EXPECT_TRUE(LevelSelectPopup::LevelAssets().empty()) << "a new run names none";
    EXPECT_FALSE(LevelSelectPopup::FindLevel(1));
    std::string error;
    const auto first = Pve::LevelList::FromJson("First", nlohmann::json::parse(R"({"levels": [{"level": 1,
        "gameWinCond": 10, "star1Cond": 10, "star2Cond": 20, "star3Cond": 30, "reward": 5, "allowShotLimit": true,
        "shotLimit": 3, "allowTimeLimit": false, "timeLimit": 0, "targetNum": 1, "isRTtoTarget": false,
        "targetType": "Target", "vW": 0, "recommendedScope": 0}]})"), "levels/First.json", error);
    ASSERT_NE(first, nullptr) << error;
    // The reference is made from a plain pointer to the list that first owns, so first has to live
    // as long as the selection is asked about it.
    LevelSelectPopup::ListCampaign(Pve::LevelListRef(first.get()));
    ASSERT_NE(uifw::PopupCatalogue::Get("PVE - Level Selection"), nullptr);  // names "Campaign"
    Frames(2);
    EXPECT_EQ(&LevelSelectPopup::LevelAssets(), &first->levels());
    EXPECT_EQ(LevelSelectPopup::FindLevel(1).Get(), first->Level(1));
    EXPECT_FALSE(LevelSelectPopup::FindLevel(2));
}

}  // namespace
