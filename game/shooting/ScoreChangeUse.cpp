#include "game/shooting/ScoreChangeUse.h"

#include <string>

#include "game/audio/AudioManager.h"

void ScoreChangeUse::Start() {
    // scoreTemp lives inside this component, so the captured pointer cannot outlive it.
    scoreTemp.Subscribe([this](int num) { scoreFun(num); });
}

void ScoreChangeUse::scoreFun(int num) { AudioManager::PlayIfPresent(std::to_string(num) + "point"); }
