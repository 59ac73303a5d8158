#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/meta/wheel/Spinner.h"
#include "game/meta/wheel/WheelSector.h"

namespace MiniGame {

// What the three fortune wheels share: a spin whose winning sector is drawn by weight as it is
// paid for, the payment and the drawn prize stored in one commit (OwedPrize); the stop that
// brings the spinner to rest on that sector; and the prize paid when it rests. Each wheel says
// what a spin costs in its PressSpin.
class FortuneWheel : public engine::Component {
public:
    // The buttons. A spin press while a spin is under way is ignored, so it is never paid twice;
    // a stop is taken only while the wheel runs and no stop is under way.
    virtual void PressSpin() = 0;
    void PressStop();

    // Where this wheel's drawn prize waits in the profile store until the wheel rests.
    virtual const char* PrizeKey() const = 0;

    // The winning sector drawn by the sectors' weights; -1 when none can be drawn.
    int DrawSector() const;

    engine::Handle<Spinner> spinner;
    std::vector<engine::Handle<WheelSector>> sectors;

protected:
    template <class Wheel>
    static void DescribeWheel(engine::FieldSet<Wheel>& fields) {
        fields.Field("spinner", &FortuneWheel::spinner)
            .Field("sectors", &FortuneWheel::sectors)
            .Method("PressSpin", &FortuneWheel::PressSpin)
            .Method("PressStop", &FortuneWheel::PressStop);
    }

    // Whether a spin may start now: the wheel is up, has a spinner and no spin is under way.
    bool CanSpin() const { return isActiveAndEnabled() && spinner && !spinner->IsSpinning(); }
    // Starts a spin: draws the winning sector, then in one store transaction runs `pay` (the
    // spin's price) and records the sector's prize as owed, then speeds the wheel up. Without a
    // sector that can be drawn nothing is paid and the wheel stays; that returns false.
    bool SpinPaidBy(const std::function<void()>& pay);
    // The wheel's own step of a spin, once its sector is drawn.
    virtual void OnSectorDrawn(int) {}

    void Start() override;
    // A wheel that goes away mid-spin (its popup closed) settles the spin at once, so a paid
    // spin is never lost: drawn now if the stop was not pressed, and paid.
    void OnDisable() override;

private:
    void PayPrize();
};

}  // namespace MiniGame
