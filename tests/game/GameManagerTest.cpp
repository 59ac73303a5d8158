/*
 * Checks which object GameManager::single() returns, and whether firing is permitted, while mode
 * scenes load and unload. Two small scenes are written to a temporary content folder, each holding
 * one manager. Frames are stepped by hand because permission is granted at Start, a frame after
 * loading.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/World.h"
#include "engine/system/AppPaths.h"
#include "game/shooting/GameManager.h"
#include "support/game/GameWorldFixture.h"

namespace {

// Two small mode scenes, each with a match manager.
class GameManagerTest : public GameWorldFixture {
protected:
    GameManagerTest() {
        std::filesystem::create_directories(content_.Path() / "scenes");
        for (const char* name : {"Mode A", "Mode B"}) {
            std::ofstream(content_.File(std::string("scenes/") + name + ".json"))
                << R"({"objects": [{"name": "GameManager", "components": [{"GameManager": {}}]}]})";
        }
        std::ofstream(content_.File("project.json")) << R"({"tags": [], "layers": []})";
        // Set once the scene and project files exist, and before a test calls Load.
        engine::AppPaths::SetContentDirectory(content_.Path().string());
    }
    GameManager& ManagerOf(const std::string& scene) {
        return *At(scene + "/GameManager").GetComponent<GameManager>();
    }
    void Unload(const std::string& scene) {
        // The unload needs the following frame to take effect. References obtained from ManagerOf
        // for that scene must not be used afterwards.
        world_->UnloadSceneAsync(scene);
        Frames(1);
    }

    TempDir content_{"sniper-modes"};
};

TEST_F(GameManagerTest, WithNoModeSceneTheStandInForbidsFiring) {
    EXPECT_FALSE(GameManager::single().IsLive());
    EXPECT_FALSE(GameManager::single().isFire);
}

TEST_F(GameManagerTest, TheFirstManagerTakesOverAndGrantsFireOnceActive) {
    Load("Mode A");
    GameManager& manager = ManagerOf("Mode A");
    // The manager takes over at loading, before its first frame; the permission follows a frame
    // later.
    EXPECT_EQ(&GameManager::single(), &manager);
    Frames(1);  // Start
    EXPECT_TRUE(GameManager::single().isFire);
}

TEST_F(GameManagerTest, ASecondLiveManagerLeavesSingleOnTheFirst) {
    Load("Mode A");
    Load("Mode B");
    EXPECT_EQ(&GameManager::single(), &ManagerOf("Mode A"));
}

TEST_F(GameManagerTest, AfterUnloadingTheNextManagerTakesOver) {
    Load("Mode A");
    Frames(1);
    ManagerOf("Mode A").isFire = false;  // a bullet in flight when the scene went
    Unload("Mode A");
    EXPECT_FALSE(GameManager::single().IsLive());
    EXPECT_FALSE(GameManager::single().isFire);  // the last value of the manager that went

    Load("Mode B");
    GameManager& next = ManagerOf("Mode B");
    EXPECT_EQ(&GameManager::single(), &next);
    EXPECT_FALSE(next.isFire);
    Frames(1);
    EXPECT_TRUE(GameManager::single().isFire);
}

TEST_F(GameManagerTest, AManagerThatGoesKeepsItsLastPermissionReadable) {
    Load("Mode A");
    Frames(1);
    Unload("Mode A");
    EXPECT_TRUE(GameManager::single().isFire);
    EXPECT_FALSE(GameManager::single().IsLive());
}

}  // namespace
