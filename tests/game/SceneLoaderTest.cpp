/*
 * Drives a SceneLoader through tiny scenes in a content folder of the test's own and watches when
 * they appear and go. A load is started and held, ActivateLoadedScene lets it finish in a later
 * frame, and the matching destroy call takes the scene away again. The chosen level and room are
 * static, so the tests that load set them first and the fixture clears them afterwards.
 */
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "game/data/LevelAsset.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/modes/flow/SceneLoader.h"
#include "support/engine/ContentFixture.h"
#include "support/game/GameWorldFixture.h"

namespace {

class SceneLoaderTest : public GameWorldFixture {
protected:
    // The files must be written before Load() reads the Loader scene. Their names fix the numbers
    // the tests use: level 3, and room 2 in its variants 1 and 2.
    SceneLoaderTest() {
        content_.Write("project.json", "{}");
        for (const char* scene : {"Level - 3", "PvpRoom 2-1", "PvpRoom 2-2"})
            content_.Write(std::string("scenes/") + scene + ".json", R"({"objects": [{"name": "Stage"}]})");
        content_.Write("scenes/Loader.json", R"({"objects": [{"name": "Loader", "components": [{"SceneLoader": {}}]}]})");
        Load("Loader");
        loader_ = At("Loader/Loader").GetComponent<SceneLoader>();
    }
    // A test's level is a local that is gone by now, so the static reference to it must not reach
    // the next test.
    ~SceneLoaderTest() override {
        Pve::LevelAsset::CurrentLevelAsset = {};
        Pvp::RoomManager::CurrentRoomSetting.reset();
    }

    bool Loaded(const std::string& scene) const { return engine::SceneManager::GetSceneByName(scene) != nullptr; }

    ContentFixture content_;
    SceneLoader* loader_ = nullptr;
};

TEST_F(SceneLoaderTest, HoldsTheLevelSceneUntilItIsActivated) {
    Pve::LevelAsset level;
    level.level = 3;
    Pve::LevelAsset::CurrentLevelAsset = Pve::LevelRef(&level);
    loader_->LoadPveScene();
    EXPECT_EQ(loader_->_currentPveSceneName, "Level - 3");
    // Far more frames than the single one activation needs below, so the scene is missing because
    // it is held, not because loading is slow.
    Frames(30);
    EXPECT_FALSE(Loaded("Level - 3"));
    EXPECT_FALSE(loader_->AsyncOperation->isDone);

    loader_->ActivateLoadedScene();
    Frames(1);
    EXPECT_TRUE(Loaded("Level - 3"));
    EXPECT_TRUE(loader_->AsyncOperation->isDone);

    loader_->DestroyPveScene();
    Frames(1);
    EXPECT_FALSE(Loaded("Level - 3"));
}

TEST_F(SceneLoaderTest, DrawsBothVariantsOfARoom) {
    Pvp::RoomSetting room;
    room.id = 2;
    Pvp::RoomManager::CurrentRoomSetting = room;
    // The seed makes the twenty draws repeat from run to run. Even an even-handed draw would miss
    // one of the two variants about once in 524,288 tries (2 in 2 to the 20th).
    engine::Random::Seed(7);
    std::set<std::string> names;
    for (int entry = 0; entry < 20; ++entry) {
        loader_->LoadPvpScene();
        names.insert(loader_->_currentPvpSceneName);
        loader_->ActivateLoadedScene();
        Frames(1);
        ASSERT_TRUE(Loaded(loader_->_currentPvpSceneName));
        loader_->DestroyPvpScene();
        Frames(1);
    }
    EXPECT_EQ(names, (std::set<std::string>{"PvpRoom 2-1", "PvpRoom 2-2"}));
}

TEST_F(SceneLoaderTest, PutsTheMenuAwayWhileADuelPlaysAndBringsItBackAfter) {
    engine::GameObject* menu = engine::GameObject::Create("Menu Canvas");
    loader_->menuCanvas = menu;
    Pvp::RoomSetting room;
    room.id = 2;
    Pvp::RoomManager::CurrentRoomSetting = room;
    loader_->LoadPvpScene();
    Frames(2);
    EXPECT_TRUE(menu->activeSelf());  // held before activation: the menu stays
    loader_->ActivateLoadedScene();
    Frames(2);
    ASSERT_TRUE(Loaded(loader_->_currentPvpSceneName));
    EXPECT_FALSE(menu->activeSelf());
    loader_->DestroyPvpScene();
    // No frame runs after the destroy call, so the menu has to be back by the time that call
    // returns.
    EXPECT_TRUE(menu->activeSelf());
}

TEST_F(SceneLoaderTest, WithoutALevelOrRoomOrEarlierLoadNothingHappens) {
    loader_->LoadPveScene();
    loader_->LoadPvpScene();
    loader_->DestroyPveScene();
    loader_->DestroyPvpScene();
    loader_->ActivateLoadedScene();
    Frames(2);
    EXPECT_EQ(loader_->AsyncOperation, nullptr);
    EXPECT_TRUE(traces_.Contains("log", "no level is chosen"));
    EXPECT_TRUE(traces_.Contains("log", "no room is entered"));
}

}  // namespace
