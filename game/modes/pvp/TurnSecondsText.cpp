#include "game/modes/pvp/TurnSecondsText.h"

#include <cmath>
#include <string>

#include "game/modes/pvp/ModeCtrl.h"
#include "uifw/widgets/ShowText.h"

namespace Pvp {

void TurnSecondsText::Update() {
    const ModeCtrl* duel = ModeCtrl::Instance.Get();
    const bool running = duel && duel->_isTimmerEnabled;
    const int seconds = running ? static_cast<int>(std::ceil(std::max(0.0f, duel->_timeLeft))) : -1;
    const bool forPlayer = running && duel->isPlayersTurn;
    if (seconds == shownSeconds_ && forPlayer == shownForPlayer_) return;
    shownSeconds_ = seconds;
    shownForPlayer_ = forPlayer;
    const std::string words = running ? std::to_string(seconds) + " s" : std::string();
    uifw::ShowText(playerSeconds, forPlayer ? words : std::string());
    uifw::ShowText(rivalSeconds, running && !forPlayer ? words : std::string());
}

}  // namespace Pvp
