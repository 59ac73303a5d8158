#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"

namespace Pvp {

class ThirdPersonTargetControl;

// The rival's figure and its scripted shot. Each activation of the figure (the duel hands the
// rival its turn) runs one shot: the figure raises its rifle ("Aim"), fires 5 s later ("Shoot"),
// and the shooting animation's events flash the muzzle and cut to the target camera, where the
// scene's ThirdPersonTargetControl places the hole. 3 s later the score is called (no call for
// 0), 2 s after that the view goes back to the shoulder camera and the result is announced on
// the shot bus, always as a hit.
class ThirdPersonControl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ThirdPersonControl";
    static constexpr float kShootWaitSeconds = 5;
    static constexpr float kScoreCallSeconds = 3;  // from the cut to the target camera
    static constexpr float kResultSeconds = 2;     // from the score call to the announcement
    static void Describe(engine::FieldSet<ThirdPersonControl>& fields);

    // Events of the shooting animation
    void ShootFire();
    void ShowCamAndBulletHole();
    void CreateBullet() {}  // the rival's bullet is never flown, only its hole is shown

    engine::Handle<engine::ParticleSystem> fire;
    engine::Handle<engine::GameObject> targetCam;
    engine::Handle<engine::GameObject> shoulderCam;
    engine::Handle<engine::Animator> anim;

protected:
    void OnEnable() override;

private:
    engine::Routine ShootWait();
    engine::Routine TurnOffBulletCam(engine::Handle<ThirdPersonTargetControl> target);
    void ShowShoulderCam();
};

}  // namespace Pvp
