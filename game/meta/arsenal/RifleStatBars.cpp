/*
 * Scales the rifle on show against the best values in the gun table and sets the three bars' fills
 * from the results each frame.
 */
#include "game/meta/arsenal/RifleStatBars.h"

#include <algorithm>

#include "game/data/ReadCSV.h"
#include "game/meta/arsenal/ArsenalSystem.h"

namespace {

void FillTo(const engine::Handle<uifw::RectTransform>& fill, float share) {
    if (uifw::RectTransform* bar = fill.Get()) bar->anchorMax.x = std::clamp(share, 0.0f, 1.0f);
}

}  // namespace

std::optional<RifleStatBars::Shares> RifleStatBars::SharesOf(int index) {
    const auto& table = ReadCSV::gunConfig;
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return std::nullopt;
    // Calling front() is valid here because the index check above already returns for an empty
    // table.
    float fastest = 0, leastSway = table.front().DS, quickest = 0;
    for (const GunConfig& row : table) {
        fastest = std::max(fastest, row.VA);
        leastSway = std::min(leastSway, row.DS);
        quickest = std::max(quickest, row.SS);
    }
    const GunConfig& rifle = table[static_cast<std::size_t>(index)];
    // Less sway is better, so that ratio is turned over: with a least DS of 2, a rifle of 4 gets
    // 0.5.
    return Shares{fastest > 0 ? rifle.VA / fastest : 0, rifle.DS > 0 ? leastSway / rifle.DS : 1,
                  quickest > 0 ? rifle.SS / quickest : 0};
}

void RifleStatBars::Update() {
    const ArsenalSystem* panel = viewer.Get();
    const auto shares = panel ? SharesOf(panel->ShownIndex()) : std::nullopt;
    // With no model on show ShownIndex gives -1, and the bars keep their last fill.
    if (!shares) return;
    FillTo(velocity, shares->velocity);
    FillTo(steadiness, shares->steadiness);
    FillTo(handling, shares->handling);
}
