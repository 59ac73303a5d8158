#include "game/modes/pvp/ModeCtrl.h"

#include "engine/system/RunState.h"

namespace Pvp {
namespace {

const engine::RunState::Registration registered("Pvp::ModeCtrl", [] {
    ModeCtrl::Instance.Reset();
    ModeCtrl::s_isPlayerFirst = false;
});

int TotalScore(const std::vector<BulletHitEventArgs>& record) {
    int total = 0;
    for (const BulletHitEventArgs& shot : record) total += shot.Score;
    return total;
}

}  // namespace

void ModeCtrl::Awake() { Instance = this; }

bool ModeCtrl::CheckGameOver() const { return playerRecord.size() + rivalRecord.size() == kShotsPerDuel; }

std::string ModeCtrl::GetCurrentRound() const {
    const std::size_t shots = playerRecord.size() + rivalRecord.size();
    // ceil((shots + 1) / 2) in whole numbers.
    return std::to_string(shots % 2 + 1) + "/" + std::to_string(shots / 2 + 1);
}

ModeCtrl::GameResult ModeCtrl::GetGameResult() const {
    const int player = TotalScore(playerRecord);
    const int rival = TotalScore(rivalRecord);
    if (rival < player) return GameResult::Win;
    if (rival == player) return GameResult::Draw;
    return GameResult::Fail;
}

}  // namespace Pvp
