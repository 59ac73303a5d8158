#pragma once

#include <functional>

// A shot's score called out: the sound named by the points ("10point") and the watchers told
// (the duel HUD's caption), for the player's shots and the rival's alike.
class ScoreCall {
public:
    static void Announce(int points);

    static int AddWatcher(std::function<void(int points)> watcher);
    static void RemoveWatcher(int id);
};
