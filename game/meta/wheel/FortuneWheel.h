#pragma once

#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/meta/wheel/Spinner.h"
#include "game/meta/wheel/WheelSector.h"

namespace MiniGame {

// What the three fortune wheels share: the stop that draws the winning sector by weight and
// brings the spinner to rest on it, and the prize paid when it rests. Each wheel says what a
// spin costs in its PressSpin.
class FortuneWheel : public engine::Component {
public:
    // The buttons. A spin press while a spin is under way is ignored, so it is never paid twice;
    // a stop is taken only while the wheel runs and no stop is under way.
    virtual void PressSpin() = 0;
    void PressStop();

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

    // Whether a spin may start now: there is a spinner and no spin under way.
    bool CanSpin() const { return spinner && !spinner->IsSpinning(); }
    // The wheel's own step of a stop, between the draw and the spinner's stop.
    virtual void OnSectorDrawn(int) {}

    void Start() override;
    // A wheel that goes away mid-spin (its popup closed) settles the spin at once, so a paid
    // spin is never lost: drawn now if the stop was not pressed, and paid.
    void OnDisable() override;

private:
    void DrawTarget();  // draws and sets the spinner's target
    void PayPrize(int sector);
};

}  // namespace MiniGame
