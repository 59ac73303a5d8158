/*
 * Plays the sound named after a shot's points, then passes the same number to the registered
 * watchers.
 */
#include "game/shooting/ScoreCall.h"

#include <string>

#include "game/audio/AudioManager.h"
#include "uifw/WatcherList.h"

namespace {

// Built on first use, so it exists however early a watcher is added.
uifw::WatcherList<int>& ScoreCallWatchers() {
    static uifw::WatcherList<int> watchers;
    return watchers;
}

}  // namespace

void ScoreCall::Announce(int points) {
    AudioManager::PlayIfPresent(std::to_string(points) + "point");
    ScoreCallWatchers().Notify(points);
}

int ScoreCall::AddWatcher(std::function<void(int)> watcher) { return ScoreCallWatchers().Add(std::move(watcher)); }
void ScoreCall::RemoveWatcher(int id) { ScoreCallWatchers().Remove(id); }
