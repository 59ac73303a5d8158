/*
 * Drives the wheel through one number, _speed, which tweens change and Update turns into rotation.
 * SpeedUp tweens it to the running speed; Stop tweens it to stopSpeed, SearchTarget then polls the
 * angle until the target sector arrives, and a last tween to 0 ends in ComeToRest. The target
 * index must be set before Stop's tween completes, which is when it is checked.
 */
#include "game/meta/wheel/Spinner.h"

#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "engine/tween/Tween.h"

namespace MiniGame {

bool Spinner::IsRunning() const { return _speed >= runningSpeed - 10; }

void Spinner::SpeedUp() {
    spinning_ = true;
    TweenSpeed(runningSpeed, speedUpDuration);
}

void Spinner::Stop() {
    stopping_ = true;
    TweenSpeed(stopSpeed, stopDuration, [this] {
        if (wheel && TargetOnWheel()) {
            StartCoroutine(SearchTarget());
            return;
        }
        // No sector could be drawn, or no wheel to read: a search would never end.
        engine::Log::Warning("Spinner on \"" + gameObject().name() + "\": target sector " +
                             std::to_string(_targetIndex) + " is not on a wheel of " + std::to_string(sectorAmount) +
                             " sectors; the wheel rests where it slows and pays nothing");
        TweenSpeed(0, kRestDuration, [this] { ComeToRest(-1); });
    });
}

void Spinner::RestAt(int sector) {
    // Ends a waiting SearchTarget, which could otherwise begin its resting tween after the spin
    // was settled.
    StopAllCoroutines();
    _speed = 0;
    spinning_ = false;
    stopping_ = false;
    if (wheel && sector >= 0 && sector < sectorAmount) {
        engine::Vector3 angles = wheel->localEulerAngles();
        // The middle of the sector: with 8 sectors of 45 degrees, sector 3 rests at 135.
        angles.z = SectorSize() * static_cast<float>(sector);
        wheel->SetLocalEulerAngles(angles);
    }
}

int Spinner::SectorUnderPointer() const {
    if (!wheel || sectorAmount <= 0) return -1;
    const float s = SectorSize();
    // The half-sector shift centres each sector on its multiple of s. With 8 sectors, 30 degrees
    // gives 52.5 / 45, sector 1; 350 gives 372.5 / 45, so 8, which the modulo wraps to 0.
    const int sector = static_cast<int>(std::floor((wheel->localEulerAngles().z + s * 0.5f) / s));
    return sector % sectorAmount;
}

void Spinner::Update() {
    if (!wheel) return;
    const float degrees = -(engine::Time::deltaTime() * _speed);
    wheel->SetLocalRotation(wheel->localRotation() * engine::Quaternion::AngleAxis(degrees, engine::Vector3::Forward()));
}

engine::Routine Spinner::SearchTarget() {
    const float s = SectorSize();
    const float left = -s * 0.5f + s * static_cast<float>(_targetIndex);
    const float right = s * 0.5f + s * static_cast<float>(_targetIndex);
    for (;;) {
        const float z = wheel ? wheel->localEulerAngles().z : 0.0f;
        if (left < z && z < right) {
            // The wheel keeps turning while it slows, so the sector is read when the tween ends.
            TweenSpeed(0, kRestDuration, [this] { ComeToRest(SectorUnderPointer()); });
            co_return;
        }
        // At 70 degrees a second the wheel moves 14 degrees between checks; a sector narrower than
        // that step could pass unseen.
        co_await engine::WaitForSeconds{kSearchInterval};
    }
}

void Spinner::ComeToRest(int sector) {
    // Cleared before the callback, so a handler already sees the spin as finished.
    spinning_ = false;
    stopping_ = false;
    if (onRest_) onRest_(sector);
}

void Spinner::TweenSpeed(float to, float duration, std::function<void()> onComplete) {
    engine::Tween(*this, _speed, to, duration, [this](float speed) { _speed = speed; }, std::move(onComplete));
}

}  // namespace MiniGame
