#include "game/GameStartup.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/SceneSteps.h"
#include "engine/core/World.h"
#include "game/UnfinishedPayments.h"
#include "game/data/AccessibilitySettings.h"
#include "game/data/LanguageSetting.h"
#include "game/data/PlayerSettings.h"
#include "game/data/ReadCSV.h"
#include "game/meta/wheel/ItemPrize.h"
#include "uifw/focus/KeyboardFocus.h"

namespace {
constexpr float kStartFrameSeconds = 1.0f / 60.0f;
constexpr const char* kProjectFile = "project.json";
constexpr const char* kFirstSceneKey = "firstScene";
}  // namespace

std::string FirstScene(std::string& error) {
    const auto project = engine::ContentLibrary::ReadJson(kProjectFile, error);
    if (!project || !project->is_object()) return {};
    // A missing key is not an error and selects the main menu; a key that is present but not a
    // safe scene name is refused below.
    if (!project->contains(kFirstSceneKey)) return kMainMenuScene;
    const auto& name = (*project)[kFirstSceneKey];
    if (name.is_string() && engine::ContentLibrary::IsSafeName(name.get<std::string>())) return name.get<std::string>();
    error = std::string(kProjectFile) + ": \"" + kFirstSceneKey + "\" must name a scene";
    return {};
}

bool StartGame(engine::World& world, std::string& error) {
    // Every scene names tags and layers: without the project's list the first scene would fail.
    if (const std::string& project = world.content().ProjectError(); !project.empty()) {
        error = project;
        return false;
    }
    const std::string first = FirstScene(error);
    if (first.empty()) return false;
    // The player's volumes, vibration, language and accessibility hold from the first frame the menu plays.
    PlayerSettings::ApplyAll();
    LanguageSetting::Apply();
    AccessibilitySettings::ApplyAll();
    // Every screen answers the keyboard's focus keys.
    world.Get<uifw::KeyboardFocus>();
    error = engine::SceneSteps::Load(world, first, kStartFrameSeconds);
    if (!error.empty()) return false;
    if (!ReadCSV::StartupError().empty()) {
        error = "configuration: " + ReadCSV::StartupError();
        return false;
    }
    if (std::string prizes = MiniGame::ItemPrize::CheckTable(); !prizes.empty()) {
        error = "configuration: " + prizes;
        return false;
    }
    // After the tables: a prize a stopped run left owed is paid from them.
    UnfinishedPayments::Settle();
    return true;
}
