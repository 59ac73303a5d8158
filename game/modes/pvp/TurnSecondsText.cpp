/*
 * Each frame turns the duel's remaining time into whole seconds and rewrites the two texts only
 * when that number or the side it belongs to has changed.
 */
#include "game/modes/pvp/TurnSecondsText.h"

#include <cmath>
#include <string>

#include "game/modes/pvp/ModeCtrl.h"
#include "uifw/text/Translations.h"

namespace Pvp {

void TurnSecondsText::Update() {
    const ModeCtrl* duel = ModeCtrl::Instance.Get();
    const bool running = duel && duel->_isTimmerEnabled;
    // Rounds up, so 11.2 s left reads 12 and 0 appears only once the time has run out; -1 stands
    // for no running timer.
    const int seconds = running ? static_cast<int>(std::ceil(std::max(0.0f, duel->_timeLeft))) : -1;
    const bool forPlayer = running && duel->isPlayersTurn;
    if (seconds == shownSeconds_ && forPlayer == shownForPlayer_) return;
    shownSeconds_ = seconds;
    shownForPlayer_ = forPlayer;
    const auto show = [seconds](uifw::Text* text, bool counting) {
        if (!text) return;
        if (counting) uifw::Translations::SayOn(*text, "{0} s", {std::to_string(seconds)});
        else text->text.clear();
    };
    show(playerSeconds.Get(), forPlayer);
    show(rivalSeconds.Get(), running && !forPlayer);
}

}  // namespace Pvp
