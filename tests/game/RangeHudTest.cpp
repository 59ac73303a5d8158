/*
 * Checks that the shooting range's display follows the rifle, the wind and the last shot. The
 * constructor loads the scene and runs a frame; values are then changed directly and the texts
 * read back.
 */
#include <gtest/gtest.h>

#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/PvpEventCtrl.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/modes/range/RangeHud.h"
#include "support/game/GameWorldFixture.h"

namespace {

class RangeHudTest : public GameWorldFixture {
protected:
    RangeHudTest() {
        Load("Range");
        Frames(1);
    }
    std::string TextOf(const std::string& path) { return At(path).GetComponent<uifw::Text>()->text; }
};

TEST_F(RangeHudTest, RoundsAndWindFollowTheirValues) {
    // The space at the end belongs to the object's name; the lookup needs it.
    auto& rifle = *At("Range/arms_sniper_01 ").GetComponent<BoltActionSniperRifle>();
    EXPECT_EQ(TextOf("Range/Canvas/Ammo"), "Rounds " + std::to_string(rifle.ammo) + " / " + std::to_string(rifle.ammo));
    rifle.currentAmmo = -1;  // shots may count below zero
    Pvp::RoomManager::currentWindSpeed = 3.25f;
    Pvp::RoomManager::currentPointerDirection = 40;
    Frames(1);
    EXPECT_EQ(TextOf("Range/Canvas/Ammo"), "Rounds -1 / " + std::to_string(rifle.ammo));
    // A tie that goes down here, while NumberFormat rounds half away from zero.
    EXPECT_EQ(TextOf("Range/Canvas/Wind"), "Wind 3.2");
    // The arrow turns the opposite way: 360 - 40.
    EXPECT_NEAR(At("Range/Canvas/Wind Arrow").transform().localEulerAngles().z, 320, 1e-3);
    // These are static, so the wind is cleared for later tests.
    Pvp::RoomManager::currentWindSpeed = 0;
    Pvp::RoomManager::currentPointerDirection = 0;
}

TEST_F(RangeHudTest, TheLastShotsScoreComesFromTheBus) {
    // No frame runs before the check: the text changes during the notification.
    Pvp::PvpEventCtrl::NotifyPlayerBulletHit(true, 19);
    EXPECT_EQ(TextOf("Range/Canvas/Score"), "Score 19");
    Pvp::PvpEventCtrl::NotifyPlayerBulletHit(false, 0);
    EXPECT_EQ(TextOf("Range/Canvas/Score"), "Miss");
}

}  // namespace
