/*
 * Writes the level's goal, wind and score into the HUD's widgets. InitUi comes first, as it resets
 * the score read-outs and draws the wind; UpdateScore and UpdateProgress then refresh single parts
 * during play. The level is read afresh from CurrentLevelAsset on each use, and a widget that is
 * not set is passed over.
 */
#include "game/modes/pve/FightingUi.h"

#include <array>
#include <string>

#include "game/data/LevelAsset.h"
#include "game/shooting/ballistics/Wind.h"
#include "game/ui/PopupHub.h"
#include "game/util/NumberFormat.h"
#include "uifw/widgets/ShowText.h"

namespace Pve {

void FightingUi::Describe(engine::FieldSet<FightingUi>& fields) {
    fields.Field("targetScore", &FightingUi::targetScore)
        .Field("modeTitle", &FightingUi::modeTitle)
        .Field("progressText", &FightingUi::progressText)
        .Field("windStrengthText", &FightingUi::windStrengthText)
        .Field("windAnchor", &FightingUi::windAnchor)
        .Field("progressor", &FightingUi::progressor)
        .Field("displayText1", &FightingUi::displayText1)
        .Field("displayText2", &FightingUi::displayText2)
        .Field("star1Threshold", &FightingUi::star1Threshold)
        .Field("star2Threshold", &FightingUi::star2Threshold)
        .Field("star3Threshold", &FightingUi::star3Threshold)
        .Method("Pause", &FightingUi::Pause);
}

void FightingUi::OnEnable() {
    Instance = this;  // the next level's HUD takes over while the last one is still on its way out
}

void FightingUi::InitUi() {
    const auto& level = LevelAsset::CurrentLevelAsset;
    if (!level) return;
    const std::string winScore = std::to_string(level->gameWinCond);
    uifw::ShowText(targetScore, winScore);
    uifw::ShowText(modeTitle, level->allowShotLimit ? "Bullet" : "Time");

    // Has to come before the arrow and the strength text, which read the direction and speed it
    // sets.
    Wind::FromCurrentLevel();
    // The sign is turned: a pointerDirection of 90 becomes a z angle of -90.
    if (engine::Transform* arrow = windAnchor.Get()) arrow->SetLocalEulerAngles({0, 0, -Wind::pointerDirection});
    std::array<char, 32> wind{};
    NumberFormat::N1(Wind::speed, wind);
    uifw::ShowText(windStrengthText, wind.data());

    if (uifw::ProgressBar* bar = progressor.Get()) bar->SetValue(0);
    uifw::ShowText(displayText1, "0");
    uifw::ShowText(displayText2, "/" + winScore);
}

void FightingUi::UpdateScore(int totalScore) {
    // Without a level there are no star scores to measure against, so the bar stays put while the
    // number below is still written.
    if (const auto& level = LevelAsset::CurrentLevelAsset; level) {
        if (uifw::ProgressBar* bar = progressor.Get())
            bar->SetValue(StarProgress(totalScore, *level.Get(), star1Threshold, star2Threshold, star3Threshold));
    }
    uifw::ShowText(displayText1, std::to_string(totalScore));
}

void FightingUi::UpdateProgress(std::string_view text) { uifw::ShowText(progressText, text); }

void FightingUi::Pause() {
    if (PopupHub* hub = PopupHub::Instance.Get()) hub->OpenPvePause();
}

// With star scores 100, 200 and 300 and marks 0.3, 0.6 and 1.0, a score of 50 gives 0.15, 150
// gives 0.45 and 250 gives 0.8. The star scores are expected in ascending order.
float FightingUi::StarProgress(int score, const LevelAsset& level, float t1, float t2, float t3) {
    const auto s = static_cast<float>(score);
    const auto c1 = static_cast<float>(level.star1Cond);
    const auto c2 = static_cast<float>(level.star2Cond);
    const auto c3 = static_cast<float>(level.star3Cond);
    // Testing from the top down also keeps equal star scores from dividing by zero: if c2 equals
    // c3, a score that reaches c2 has already returned here. Full is a fixed 1, whatever t3 is.
    if (s >= c3) return 1.0f;
    if (s >= c2) return t2 + (t3 - t2) * (s - c2) / (c3 - c2);
    if (s >= c1) return t1 + (t2 - t1) * (s - c1) / (c2 - c1);
    return t1 * s / c1;
}

}  // namespace Pve
