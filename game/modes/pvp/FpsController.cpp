/*
 * Switches the duel's view between the player's rig and the rival's figure, and turns the player's
 * controls on or off. The turn methods change which objects are active, while the controller
 * methods change only the enabled flags of three components, so neither pair undoes the other.
 * LateUpdate keeps the arms mount at its offset.
 */
#include "game/modes/pvp/FpsController.h"

#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/CameraControl.h"

namespace Pvp {

void FpsController::Describe(engine::FieldSet<FpsController>& fields) {
    fields.Field("thirdPersonModel", &FpsController::thirdPersonModel)
        .Field("_cameraControl", &FpsController::_cameraControl)
        .Field("_boltActionSniperRifle", &FpsController::_boltActionSniperRifle)
        .Field("arms", &FpsController::arms)
        .Field("armsOffset", &FpsController::armsOffset)
        .Method("PlayerTurn", &FpsController::PlayerTurn)
        .Method("OpponentTurn", &FpsController::OpponentTurn)
        .Method("DisableController", &FpsController::DisableController)
        .Method("EnableController", &FpsController::EnableController);
}

void FpsController::PlayerTurn() {
    gameObject().SetActive(true);
    if (engine::GameObject* rival = thirdPersonModel.Get()) rival->SetActive(false);
}

void FpsController::OpponentTurn() {
    gameObject().SetActive(false);
    if (engine::GameObject* rival = thirdPersonModel.Get()) rival->SetActive(true);
}

void FpsController::DisableController() { SwitchControls(false); }
void FpsController::EnableController() { SwitchControls(true); }

void FpsController::SwitchControls(bool on) {
    // This component's own flag goes too, so the arms mount is not repositioned while the controls
    // are off.
    SetEnabled(on);
    if (CameraControl* aiming = _cameraControl.Get()) aiming->SetEnabled(on);
    if (BoltActionSniperRifle* rifle = _boltActionSniperRifle.Get()) rifle->SetEnabled(on);
}

void FpsController::LateUpdate() {
    // The offset is in the rig's local frame, so the mount turns with the rig as well as moving
    // with it.
    if (engine::Transform* model = arms.Get()) model->SetPosition(transform().TransformPoint(armsOffset));
}

}  // namespace Pvp
