/*
 * Writes a balance into the text element beside it, once on creation and again on each change
 * reported by GameData.
 */
#include "game/ui/BalanceCounter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "uifw/widgets/Text.h"

void BalanceCounter::OnBalanceChange(Currency) { Show(); }

void BalanceCounter::Awake() {
    Show();
    // The listener call takes a list, so this counter passes itself as a list of one.
    BalanceChangeListener* self[] = {this};
    GameData::addBalanceListener(currency_, self);
}

void BalanceCounter::OnDestroy() { GameData::removeBalanceListener(currency_, this); }

void BalanceCounter::Show() {
    if (auto* text = gameObject().GetComponent<uifw::Text>()) text->text = std::to_string(GameData::Balance(currency_));
    else engine::Log::Warning("counter \"" + gameObject().name() + "\" has no text element to show the balance on");
}
