/*
 * Plays the rival's turn as a relay between coroutines and animation events. OnEnable resets the
 * cameras and starts ShootWait, which triggers the shooting animation. That animation's events
 * call ShootFire and ShowCamAndBulletHole, and the latter starts TurnOffBulletCam, which ends the
 * shot by reporting its score.
 */
#include "game/modes/pvp/ThirdPersonControl.h"

#include <string>

#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "game/audio/AudioManager.h"
#include "game/shooting/ScoreCall.h"
#include "game/modes/pvp/ThirdPersonTargetControl.h"
#include "game/shooting/PvpEventCtrl.h"

namespace Pvp {

namespace {

constexpr int kMuzzleParticles = 12;

// An unset handle is skipped, so a figure authored without one of the cameras still goes through
// its shot.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void ThirdPersonControl::Describe(engine::FieldSet<ThirdPersonControl>& fields) {
    fields.Field("fire", &ThirdPersonControl::fire)
        .Field("targetCam", &ThirdPersonControl::targetCam)
        .Field("shoulderCam", &ThirdPersonControl::shoulderCam)
        .Field("anim", &ThirdPersonControl::anim)
        .Method("ShootFire", &ThirdPersonControl::ShootFire)
        .Method("ShowCamAndBulletHole", &ThirdPersonControl::ShowCamAndBulletHole)
        .Method("CreateBullet", &ThirdPersonControl::CreateBullet);
}

void ThirdPersonControl::OnEnable() {
    // A turn cut off while the target was on view (the figure put away mid-shot) must not start
    // the next one there.
    ShowShoulderCam();
    if (anim) anim->SetBool("Aim", true);
    StartCoroutine(ShootWait());
}

engine::Routine ThirdPersonControl::ShootWait() {
    co_await engine::WaitForSeconds{kShootWaitSeconds};
    if (anim) anim->SetTrigger("Shoot");
    else engine::Log::Error("\"" + gameObject().Path() + "\": the rival has no animator, so it never shoots");
}

void ThirdPersonControl::ShootFire() {
    if (fire) fire->Emit(kMuzzleParticles);
}

void ThirdPersonControl::ShowCamAndBulletHole() {
    SetActive(targetCam, true);
    AudioManager::PlayIfPresent("0Gun");
    SetActive(shoulderCam, false);
    engine::Handle<ThirdPersonTargetControl> target = engine::FindObjectOfType<ThirdPersonTargetControl>();
    // The hole is placed before the coroutine starts, as the coroutine later reads the score from
    // this same target.
    if (target) target->BulletHole();
    else engine::Log::Error("no ThirdPersonTargetControl is loaded; the rival's shot scores 0");
    StartCoroutine(TurnOffBulletCam(target));
}

engine::Routine ThirdPersonControl::TurnOffBulletCam(engine::Handle<ThirdPersonTargetControl> target) {
    co_await engine::WaitForSeconds{kScoreCallSeconds};
    // The target is held by handle and checked again after the wait, as it may have gone, which
    // scores 0. The score is read once, so the call and the result agree: a 9 is called at 3 s and
    // reported as 9 at 5 s.
    const int score = target ? target->score : 0;
    if (score != 0) ScoreCall::Announce(score);
    co_await engine::WaitForSeconds{kResultSeconds};
    ShowShoulderCam();
    // The hit flag is true even for a score of 0, so a listener must look at the score to tell a
    // miss, as ShotMarkPictures::Scored does.
    PvpEventCtrl::NotifyRivalBulletHit(true, score);
}

void ThirdPersonControl::ShowShoulderCam() {
    SetActive(targetCam, false);
    SetActive(shoulderCam, true);
}

}  // namespace Pvp
