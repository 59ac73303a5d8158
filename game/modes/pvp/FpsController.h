#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class BoltActionSniperRifle;
class CameraControl;

namespace Pvp {

// The player's first-person rig in a duel (camera, arms, rifle, touch aiming). The duel
// controller hands the view between the rig and the rival's figure with the turn hooks, and
// switches the player's aiming and firing off while a banner or the settlement is up.
class FpsController : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FpsController";
    static void Describe(engine::FieldSet<FpsController>& fields);

    // Turn hooks
    // The rig comes on (camera, rifle), then the rival's figure goes.
    void PlayerTurn();
    // The rig goes, then the rival's figure comes on, which starts the rival's shot.
    void OpponentTurn();
    // Switch off, then on again, the per-frame work of this controller, the touch aiming and the
    // rifle, in this order: while off the player can neither aim nor fire.
    void DisableController();
    void EnableController();

    engine::Handle<engine::GameObject> thirdPersonModel;  // the rival's figure
    engine::Handle<CameraControl> _cameraControl;
    engine::Handle<BoltActionSniperRifle> _boltActionSniperRifle;
    // The mount of the arms model (whose own animations move the model within it), kept at
    // armsOffset in the rig's frame.
    engine::Handle<engine::Transform> arms;
    engine::Vector3 armsOffset;

protected:
    void LateUpdate() override;

private:
    void SwitchControls(bool on);
};

}  // namespace Pvp
