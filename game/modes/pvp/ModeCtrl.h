#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/shooting/PvpEventCtrl.h"

namespace Pvp {

// The rules of one duel: ten shots in strict alternation between the player and the rival, five
// each, the first shooter drawn at random. Each side's results are recorded in order; after the
// tenth the higher total wins and the settlement opens.
class ModeCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ModeCtrl";
    static void Describe(engine::FieldSet<ModeCtrl>& fields) {
        fields.Field("_timerSetting", &ModeCtrl::_timerSetting)
            .Field("isPlayersTurn", &ModeCtrl::isPlayersTurn)
            .Field("_isTimmerEnabled", &ModeCtrl::_isTimmerEnabled)
            .Field("_timeLeft", &ModeCtrl::_timeLeft);
    }

    // Always from the player's side.
    enum class GameResult { Win = 0, Draw = 1, Fail = 2 };

    // Shots in a whole duel, both sides together.
    static constexpr std::size_t kShotsPerDuel = 10;

    // The running duel's controller, set when it is created.
    static inline engine::Handle<ModeCtrl> Instance;
    // The rival's difficulty level; nothing changes it.
    static inline int aiLevel = 1;
    // Whether the player shoots first in the current duel.
    static inline bool s_isPlayerFirst = false;

    // Outcome
    // True exactly when both records together hold all ten shots.
    bool CheckGameOver() const;
    // "shot of the round/round" for the next shot: "1/1", "2/1", "1/2", ... "2/5".
    std::string GetCurrentRound() const;
    // Win when the player's total score is above the rival's, Draw when equal, Fail otherwise.
    GameResult GetGameResult() const;

    // Each side's shot results in order: copies made on arrival, never the bus's own objects.
    std::vector<BulletHitEventArgs> playerRecord;
    std::vector<BulletHitEventArgs> rivalRecord;

    float _timerSetting = 20;     // seconds in one turn
    bool isPlayersTurn = false;   // whose turn the timer and the countdown bars refer to
    bool _isTimmerEnabled = false;
    float _timeLeft = 0;          // seconds left in the current turn

protected:
    void Awake() override;
};

}  // namespace Pvp
