#pragma once

#include <string>

namespace engine {
class World;
}

// The game starts as it always does: the first scene that the project settings name
// ("firstScene" in content/project.json, the main menu unless they say otherwise) is loaded first
// and stays loaded, with the player's settings applied before it; then the payments a stopped
// run left unfinished are settled (UnfinishedPayments). Returns false, with the reason,
// when the project settings (tags, layers, the first scene's name) are broken, the first scene
// cannot be loaded, a shipped table is missing or malformed, or the wheels' item prizes are bad:
// the game does not run on broken configuration.
bool StartGame(engine::World& world, std::string& error);

// The scene the project settings start on; empty, with the reason in `error`, when they name
// none that can be a scene.
std::string FirstScene(std::string& error);

inline constexpr const char* kMainMenuScene = "Main Menu";
