/*
 * Draws the prize at the stop, not at the start: PressStop picks a sector by weight, passes it to
 * OnSectorDrawn and the spinner, and the spinner's rest callback pays the sector it reports.
 * OnDisable settles an unfinished spin directly instead.
 */
#include "game/meta/wheel/FortuneWheel.h"

#include "game/meta/wheel/PrizePayout.h"
#include "game/util/Extensions.h"

namespace MiniGame {

void FortuneWheel::PressStop() {
    if (!spinner || !spinner->IsRunning() || spinner->IsStopping()) return;
    DrawTarget();
    spinner->Stop();
}

void FortuneWheel::DrawTarget() {
    const int target = DrawSector();
    OnSectorDrawn(target);
    spinner->SetTargetIndex(target);
}

int FortuneWheel::DrawSector() const {
    std::vector<int> weights;
    weights.reserve(sectors.size());
    // A sector without a reward weighs 0 but keeps its place, so the drawn index still matches
    // `sectors`.
    for (const auto& sector : sectors) weights.push_back(sector && sector->reward ? sector->reward->weight : 0);
    return Misc::Extensions::RandomIndexByWeight(weights);
}

void FortuneWheel::Start() {
    if (!spinner) return;
    engine::Handle<FortuneWheel> self(this);
    spinner->SetOnRest([self](int sector) {
        if (self) self->PayPrize(sector);
    });
}

void FortuneWheel::OnDisable() {
    if (!spinner || !spinner->IsSpinning()) return;
    // Once a stop has begun its target is drawn; a second draw would call OnSectorDrawn twice for
    // one spin.
    if (!spinner->IsStopping()) DrawTarget();
    const int sector = spinner->TargetIndex();
    spinner->RestAt(sector);
    PayPrize(sector);
}

void FortuneWheel::PayPrize(int sector) {
    if (sector < 0 || static_cast<std::size_t>(sector) >= sectors.size()) return;
    const WheelSector* won = sectors[static_cast<std::size_t>(sector)].Get();
    if (won && won->reward) PrizePayout::Pay(*won->reward.Get());
}

}  // namespace MiniGame
