#pragma once

#include <functional>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace MiniGame {

// Turns a fortune wheel under its fixed pointer: idles, speeds up when a spin starts, slows when
// the stop is pressed and then waits for the target sector to come under the pointer before it
// comes to rest. The wheel stands on sector i while its local z angle lies within s/2 of i x s,
// s = 360 / sectorAmount.
class Spinner : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Spinner";
    static void Describe(engine::FieldSet<Spinner>& fields) {
        fields.Field("wheel", &Spinner::wheel)
            .Field("speedUpDuration", &Spinner::speedUpDuration)
            .Field("runningSpeed", &Spinner::runningSpeed)
            .Field("stopDuration", &Spinner::stopDuration)
            .Field("stopSpeed", &Spinner::stopSpeed)
            .Field("sectorAmount", &Spinner::sectorAmount)
            .Field("_targetIndex", &Spinner::_targetIndex)
            .Field("_speed", &Spinner::_speed);
    }

    // The sector the next stop must end on
    int TargetIndex() const { return _targetIndex; }
    void SetTargetIndex(int index) { _targetIndex = index; }

    // Phases. IsRunning: at (or within 10 degrees a second of) the running speed. IsSpinning: a
    // spin has started and has not yet come to rest. IsStopping: its stop has begun.
    bool IsRunning() const;
    bool IsSpinning() const { return spinning_; }
    bool IsStopping() const { return stopping_; }

    // Spinning
    void SpeedUp();
    void Stop();
    // Called once when a spin comes to rest, with the sector under the pointer, or -1 when the
    // stop had a target outside the wheel and so rested wherever it slowed.
    void SetOnRest(std::function<void(int sector)> onRest) { onRest_ = std::move(onRest); }

    // Ends a spin at once, the wheel still on `sector` (anywhere when it is not on the wheel),
    // without the rest call: for a wheel that goes away mid-spin and settles it itself.
    void RestAt(int sector);

    // The sector under the pointer at the wheel's angle now.
    int SectorUnderPointer() const;

    engine::Handle<engine::Transform> wheel;
    float speedUpDuration = 0;
    float runningSpeed = 1;
    float stopDuration = 0;
    float stopSpeed = 70;
    int sectorAmount = 0;
    int _targetIndex = 2;
    float _speed = 100;

protected:
    void Update() override;

private:
    static constexpr float kSearchInterval = 0.2f;
    static constexpr float kRestDuration = 0.8f;

    float SectorSize() const { return 360.0f / static_cast<float>(sectorAmount); }
    bool TargetOnWheel() const { return sectorAmount > 0 && _targetIndex >= 0 && _targetIndex < sectorAmount; }
    engine::Routine SearchTarget();
    void ComeToRest(int sector);
    void TweenSpeed(float to, float duration, std::function<void()> onComplete = nullptr);

    bool spinning_ = false;
    bool stopping_ = false;
    std::function<void(int)> onRest_;
};

}  // namespace MiniGame
