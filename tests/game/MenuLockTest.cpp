#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/meta/arsenal/PlayerLevelLock.h"
#include "game/ui/InternetDetection.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/widgets/Text.h"

namespace {

// The shipped main menu's lock overlays: what they cover and whether what they say comes true.
class MenuLockTest : public GameWorldFixture {
protected:
    MenuLockTest() {
        GameData::SetTutorialIndex(3);
        Load("Main Menu");
        At("Main Menu/Canvas/Arsenal").SetActive(true);
        Frames(1);
    }
    ~MenuLockTest() override { InternetDetection::Instance.Reset(); }

    static std::vector<PlayerLevelLock*> LevelLocks() { return engine::FindObjectsOfType<PlayerLevelLock>(); }
};

// Every overlay the menu shows is the cover of an item that truly opens at a level, and says
// that level; every such item's cover is one that is shown.
TEST_F(MenuLockTest, EachShownOverlayCoversAnItemThatOpensAtTheLevelItNames) {
    const InternetDetection* locks = InternetDetection::Instance.Get();
    ASSERT_NE(locks, nullptr);
    std::set<const engine::GameObject*> shown;
    for (const auto& overlay : locks->nonePveLock) {
        ASSERT_TRUE(overlay) << "a lock overlay that is not in the menu";
        if (overlay->activeSelf()) shown.insert(overlay.Get());
    }
    ASSERT_EQ(shown.size(), 3u);
    std::set<const engine::GameObject*> covers;
    ASSERT_FALSE(LevelLocks().empty());
    for (const PlayerLevelLock* lock : LevelLocks()) {
        ASSERT_TRUE(lock->cover) << lock->gameObject().name();
        covers.insert(lock->cover.Get());
        EXPECT_TRUE(lock->IsLocked()) << lock->gameObject().name();
        const uifw::Text* words = lock->cover->GetComponentInChildren<uifw::Text>(true);
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(words->text, "Unlock at Level " + std::to_string(lock->requiredLevel)) << lock->gameObject().name();
    }
    EXPECT_EQ(shown, covers);
}

// Nothing on the home page is covered: its four modes all open for a new player.
TEST_F(MenuLockTest, TheHomePagesModesAreNotCovered) {
    for (const char* card : {"Campaign", "Duel", "Fortune Wheel", "Training"})
        for (const engine::Transform* part : At(std::string("Main Menu/Canvas/Home/Modes/Content/") + card).transform().children())
            EXPECT_EQ(part->gameObject().name().find("Lock"), std::string::npos) << card << " has " << part->gameObject().name();
}

TEST_F(MenuLockTest, ReachingTheLevelTakesTheCoverAwayForGood) {
    PlayerLevelLock* lock = LevelLocks().front();
    GameData::SetPlayerLevel(lock->requiredLevel - 1);
    Frames(1);
    EXPECT_TRUE(lock->cover->activeSelf());
    GameData::SetPlayerLevel(lock->requiredLevel);
    Frames(1);
    EXPECT_FALSE(lock->IsLocked());
    EXPECT_FALSE(lock->cover->activeSelf());
}

}  // namespace
