/*
 * Carries a spin from its draw to its payout. SpinPaidBy settles the winner before the wheel moves
 * and stores its prize as owed; the spinner then only acts out that result. PayPrize settles the
 * stored record, either from the rest call that Start hooks up or from OnDisable.
 */
#include "game/meta/wheel/FortuneWheel.h"

#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "game/meta/wheel/OwedPrize.h"
#include "game/util/Extensions.h"

namespace MiniGame {

void FortuneWheel::PressStop() {
    if (!spinner || !spinner->IsRunning() || spinner->IsStopping()) return;
    spinner->Stop();
}

bool FortuneWheel::SpinPaidBy(const std::function<void()>& pay) {
    const int target = DrawSector();
    const WheelSector* won = target >= 0 ? sectors[static_cast<std::size_t>(target)].Get() : nullptr;
    if (!won || !won->reward) {
        engine::Log::Error("fortune wheel on \"" + gameObject().name() +
                           "\": no sector has a prize that can be drawn, so the spin is not taken");
        return false;
    }
    {
        // The inner braces end the transaction before the spinner starts to move.
        const auto spin = GameData::Transaction();
        pay();
        OwedPrize::Record(PrizeKey(), *won->reward.Get());
    }
    OnSectorDrawn(target);
    spinner->SetTargetIndex(target);
    spinner->SpeedUp();
    return true;
}

int FortuneWheel::DrawSector() const {
    std::vector<int> weights;
    weights.reserve(sectors.size());
    // A sector without a reward weighs 0 but keeps its place, so weight i still belongs to sector
    // i.
    for (const auto& sector : sectors) weights.push_back(sector && sector->reward ? sector->reward->weight : 0);
    return Misc::Extensions::RandomIndexByWeight(weights);
}

void FortuneWheel::Start() {
    if (!spinner) return;
    engine::Handle<FortuneWheel> self(this);
    spinner->SetOnRest([self](int) {
        if (self) self->PayPrize();
    });
}

void FortuneWheel::OnDisable() {
    if (!spinner || !spinner->IsSpinning()) return;
    // RestAt makes no rest call, so the prize has to be paid here.
    spinner->RestAt(spinner->TargetIndex());
    PayPrize();
}

void FortuneWheel::PayPrize() { OwedPrize::Pay(PrizeKey()); }

}  // namespace MiniGame
