/*
 * Plays the popup's sound once, from Start, through AudioManager's static call.
 */
#include "game/audio/PopupSound.h"

#include "game/audio/AudioManager.h"

void PopupSound::Start() { AudioManager::PlayIfPresent(soundName); }
