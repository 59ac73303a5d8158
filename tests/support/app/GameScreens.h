#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

// One screen of the game: its name, and the scenario lines that open it from a fresh start the
// way the game does (the menu's cards and tabs, the popup hub, the navigation graph, a level's
// and a duel's own rules), ending once it has settled.
struct GameScreen {
    std::string name;
    std::string script;
};

// Every page, popup and HUD of the game.
const std::vector<GameScreen>& GameScreens();
// The one of that name; fails the test when there is none.
const GameScreen& GameScreenNamed(const std::string& name);

// The screen's name as a test case's: its letters and digits.
std::string CaseNameOf(const std::string& screen);
// The screen's opening on a screen of that size, the size set first.
std::string OpeningAt(const GameScreen& screen, engine::Vector2 size);

// The window sizes every screen is laid out at: the reference landscape, a large one and a
// phone held upright.
inline const std::vector<engine::Vector2> kLayoutSizes{{1280, 720}, {1920, 1080}, {700, 1000}};
