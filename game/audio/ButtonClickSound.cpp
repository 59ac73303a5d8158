/*
 * Plays a sound on button presses through a watcher that lives from OnEnable to OnDisable; the
 * callback captures this.
 */
#include "game/audio/ButtonClickSound.h"

#include "game/audio/AudioManager.h"
#include "uifw/widgets/Button.h"

void ButtonClickSound::OnEnable() {
    watcher_ = uifw::Button::AddPressWatcher([this](const uifw::Button&) { AudioManager::PlayIfPresent(soundName); });
}

void ButtonClickSound::OnDisable() { uifw::Button::RemovePressWatcher(watcher_); }
