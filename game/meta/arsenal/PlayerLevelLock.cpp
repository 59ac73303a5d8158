/*
 * Uncovers an arsenal item once the profile's player level reaches requiredLevel, and repeats the
 * cover's words in a tool tip on a press.
 */
#include "game/meta/arsenal/PlayerLevelLock.h"

#include "game/data/GameData.h"
#include "game/ui/PopupHub.h"
#include "uifw/widgets/Text.h"

// Reaching the level is enough: with requiredLevel 30, level 29 is locked and 30 is not.
bool PlayerLevelLock::IsLocked() const { return GameData::PlayerLevel() < requiredLevel; }

void PlayerLevelLock::Update() {
    engine::GameObject* shown = cover.Get();
    if (shown && shown->activeSelf() && !IsLocked()) shown->SetActive(false);
}

void PlayerLevelLock::SayLocked() {
    const engine::GameObject* shown = cover.Get();
    const uifw::Text* words = shown ? shown->GetComponentInChildren<uifw::Text>(true) : nullptr;
    if (PopupHub* hub = PopupHub::Instance.Get(); hub && words) hub->OpenToolTip(words->text);
}
