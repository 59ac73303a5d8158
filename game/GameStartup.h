#pragma once

#include <string>

namespace engine {
class World;
}

// The game starts as it always does: the main menu scene is loaded first and stays loaded.
// Returns false, with the reason, when the project settings (tags and layers) are broken, the menu
// cannot be loaded or a shipped table is missing or malformed: the game does not run on broken
// configuration.
bool StartGame(engine::World& world, std::string& error);

inline constexpr const char* kMainMenuScene = "Main Menu";
