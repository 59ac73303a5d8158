#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/autoplay/AutoplaySession.h"
#include "app/headless/autoplay/DuelAttempt.h"
#include "app/headless/autoplay/HudReading.h"
#include "app/headless/autoplay/LevelAttempt.h"
#include "app/headless/autoplay/MenuHands.h"
#include "app/headless/autoplay/PlayerModel.h"
#include "engine/system/AppPaths.h"
#include "engine/system/TraceRecorder.h"
#include "game/data/GameData.h"
#include "game/data/LevelList.h"
#include "game/data/PveRecordManager.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/modes/pvp/RoomManager.h"
#include "ShippedGameTest.h"
#include "support/engine/FileText.h"
#include "support/engine/TempDir.h"

// The autoplay's player shoots as a person does, through the rifle's own input: its shots are
// the rifle's releases, which run the rifle's Detection.
namespace {

std::size_t Starting(const std::vector<std::string>& records, const std::string& start) {
    std::size_t count = 0;
    for (const std::string& record : records) count += record.rfind(start, 0) == 0 ? 1 : 0;
    return count;
}

class RifleShotTest : public ShippedGameTest {
protected:
    // Level 1 played once at that skill, through the menu's screens.
    std::vector<std::string> PlayLevelOne(double skill, std::optional<AttemptResult>& result) {
        const engine::TraceRecorder traces;
        AutoplayGame game(3);
        std::ostringstream errors;
        EXPECT_TRUE(game.Started(errors)) << errors.str();
        const Pve::LevelList* list = CampaignLevels(game.world(), errors);
        EXPECT_NE(list, nullptr) << errors.str();
        if (!list) return {};
        const PlayerModel player(skill);
        LevelAttempt attempt(game.world(), player);
        std::string error;
        result = attempt.Play(*list->Level(1), error);
        EXPECT_TRUE(result) << error;
        return traces.Records("bus");
    }
};

// Level 1's target keeps its rings where they are but has its "TransTarget" collider moved far
// above them, in a copy of the content: the player aims at the rings, and the rifle's release
// refuses every shot as held off every collider, a miss at once with no bullet. A shot fired any
// other way than through the release would fly at the rings and score.
TEST_F(RifleShotTest, EveryShotIsTheRiflesReleaseWhichRefusesAnAimOffTheCollider) {
    const TempDir content("sniper-rifle-shot-content");
    std::filesystem::copy(engine::AppPaths::ContentDirectory(), content.Path(), std::filesystem::copy_options::recursive);
    const std::string scene = content.File("scenes/Level - 1.json");
    nlohmann::json level = nlohmann::json::parse(FileText(scene));
    bool moved = false;
    for (auto& object : level["objects"])
        if (object.value("name", "") == "Targets")
            for (auto& target : object["children"]) {
                target["overrides"]["Body:BoxCollider.center"] = {0, 40, 0};
                moved = true;
            }
    ASSERT_TRUE(moved);
    std::ofstream(scene, std::ios::trunc) << level.dump();
    engine::AppPaths::SetContentDirectory(content.Path().string());

    std::optional<AttemptResult> result;
    const std::vector<std::string> bus = PlayLevelOne(0, result);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->won);
    EXPECT_EQ(result->score, 0);
    const std::size_t fired = Starting(bus, "PlayerFire");
    EXPECT_EQ(fired, 10u) << "the level's ten bullets, each let go";
    EXPECT_EQ(Starting(bus, "PlayerBulletHit false 0"), fired) << "each refused at its release";
    EXPECT_EQ(Starting(bus, "PlayerBulletHit true"), 0u) << "no bullet flew";
    for (std::size_t i = 0; i + 1 < bus.size(); i += 2) {
        EXPECT_EQ(bus[i], "PlayerFire");
        EXPECT_EQ(bus[i + 1], "PlayerBulletHit false 0") << "the miss is announced as the finger lets go";
    }
}

// A player without error aims through the shipped rifle and lands every bullet on the board:
// the red dot's ten-mil marks take level 1's small drop as no mark, so the shots land a little
// high, in the 9 or the 10.
TEST_F(RifleShotTest, AFlawlessPlayerLandsEveryShotThroughTheRifle) {
    std::optional<AttemptResult> result;
    const std::vector<std::string> bus = PlayLevelOne(0, result);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->won);
    const std::size_t fired = Starting(bus, "PlayerFire");
    EXPECT_GE(fired, 7u) << "three stars at 65 end the level after seven nines";
    EXPECT_EQ(Starting(bus, "PlayerBulletHit true 9") + Starting(bus, "PlayerBulletHit true 10"), fired);
}

// The duel's HUD is read as it shows the room's distance and the wind, the arrow by its turn.
TEST_F(RifleShotTest, TheHudIsReadAsItShows) {
    AutoplayGame game(5);
    std::ostringstream errors;
    ASSERT_TRUE(game.Started(errors)) << errors.str();
    const PlayerModel player(1);
    DuelAttempt attempt(game.world(), player);
    std::string error;
    const auto room = attempt.OpenRoom(2, error);
    ASSERT_TRUE(room) << error;
    GameData::SetCoins(room->startCoins);
    MenuHands hands(game.world());
    ASSERT_TRUE(hands.Press("Main Menu/Popups/Room Selection/Rooms/Room 2/Coins", 60, error)) << error;
    ASSERT_TRUE(hands.StepUntil([] { return Pvp::ModeCtrl::Instance.Get() != nullptr; }, 600));
    hands.StepUntil([] { return false; }, 60);

    const auto reading = HudReading::Read(error);
    ASSERT_TRUE(reading) << error;
    ASSERT_TRUE(reading->distance);
    EXPECT_EQ(*reading->distance, static_cast<float>(room->distance));
    EXPECT_NEAR(reading->windSpeed, Pvp::RoomManager::currentWindSpeed, 0.05) << "one decimal, as shown";
    const float arrow = std::fmod(Pvp::RoomManager::CurrentWindDirection(), 360.0f);
    EXPECT_NEAR(std::remainder(reading->arrowDegrees - arrow, 360.0f), 0, 0.01) << "the arrow points where the wind blows";
}

}  // namespace
