#include "tools/modelgen/ArmsModel.h"

#include <cmath>

#include "tools/modelgen/Shapes.h"

namespace modelgen {

namespace {

float ArmLength(Vec3 from, Vec3 to) {
    const Vec3 d = to - from;
    return std::sqrt(Vec3::Dot(d, d));
}

}  // namespace

Model ArmsModel::Make() {
    Model model("arms_sniper", "Arms");
    const int sleeve = model.AddMaterial({"Sleeve", {1, 1, 1, 1}, "camouflage", 0, 0.95f, false});
    const int glove = model.AddMaterial({"Glove", {0.2f, 0.19f, 0.16f, 1}, "", 0, 0.8f, false});
    // The right arm comes from the shoulder behind the stock, elbow out to the right (-z); the left
    // reaches forward under the rifle, the shooter's body bladed to it.
    AddArm(model, {"UpperArm_R", "ForeArm_R", "RightHand", {-0.95f, -0.15f, -0.3f}, {-0.55f, -0.42f, -0.42f}, {-0.3f, -0.1f, -0.06f}}, sleeve, glove, true);
    AddArm(model, {"UpperArm_L", "ForeArm_L", "LeftHand", {-0.7f, -0.2f, 0.35f}, {-0.12f, -0.38f, 0.28f}, {0.28f, -0.13f, 0.07f}}, sleeve, glove, false);
    return model;
}

void ArmsModel::AddArm(Model& model, const Arm& arm, int sleeve, int glove, bool trigger) {
    const int upper = model.AddNode(arm.upperName, 0, arm.shoulder);
    Shapes::Lathe(model.MeshOf(upper, sleeve), model.FrameOf(upper, Frame::Along(arm.shoulder, arm.elbow - arm.shoulder)),
                  {{0.06f, 0}, {0.1f, 0.06f}, {0.095f, ArmLength(arm.shoulder, arm.elbow) * 0.7f}, {0.085f, ArmLength(arm.shoulder, arm.elbow) + 0.04f}},
                  {10, true, {1, 1}}, 2);
    const int fore = model.AddNode(arm.foreName, upper, arm.elbow);
    const float foreLength = ArmLength(arm.elbow, arm.wrist);
    Mesh& sleeveMesh = model.MeshOf(fore, sleeve);
    Shapes::Lathe(sleeveMesh, model.FrameOf(fore, Frame::Along(arm.elbow, arm.wrist - arm.elbow)),
                  {{0.06f, -0.03f}, {0.085f, 0.02f}, {0.08f, foreLength * 0.5f}, {0.065f, foreLength - 0.02f}, {0.07f, foreLength}},
                  {10, true, {1, 1}}, 2);
    // The hand: a glove's palm and fingers closed round the rifle, the wrist its pivot.
    const int hand = model.AddNode(arm.handName, fore, arm.wrist);
    Mesh& gloveMesh = model.MeshOf(hand, glove);
    if (trigger) {
        const Vec3 grip = kGripHold;
        // Palm on the grip's right, fingers round its front, the index along the trigger.
        Shapes::Ellipsoid(gloveMesh, model.FrameOf(hand, Frame::Along(grip + Vec3{-0.03f, 0.03f, -0.05f}, {0.35f, 1, 0})), {0.06f, 0.08f, 0.035f}, 6,
                          10, 2);
        Shapes::Ellipsoid(gloveMesh, model.FrameOf(hand, Frame::Along(grip + Vec3{0.045f, -0.01f, 0.0f}, {0.3f, 1, 0})), {0.025f, 0.07f, 0.05f}, 5,
                          10, 2);
        Shapes::Lathe(gloveMesh, model.FrameOf(hand, Frame::Along(grip + Vec3{0.02f, 0.045f, -0.035f}, {1, 0, 0.3f})), {{0.014f, 0}, {0.012f, 0.08f}},
                      {6, false, {1, 1}}, 2);
        // The thumb over the grip's top, on its left.
        Shapes::Lathe(gloveMesh, model.FrameOf(hand, Frame::Along(grip + Vec3{-0.04f, 0.07f, 0.03f}, {1, 0.2f, 0.1f})), {{0.016f, 0}, {0.012f, 0.07f}},
                      {6, false, {1, 1}}, 2);
        Shapes::Ellipsoid(gloveMesh, model.FrameOf(hand, arm.wrist + Vec3{0.03f, 0.01f, 0}), {0.05f, 0.045f, 0.05f}, 5, 8, 2);
    } else {
        const Vec3 hold = kForendHold;
        // The palm under the forend, fingers up its right side, thumb up its left.
        Shapes::Ellipsoid(gloveMesh, model.FrameOf(hand, Frame::Along(hold + Vec3{-0.03f, -0.03f, 0}, {1, 0, 0.2f})), {0.04f, 0.09f, 0.06f}, 6, 10, 2);
        Shapes::Ellipsoid(gloveMesh, model.FrameOf(hand, Frame::Along(hold + Vec3{0.0f, 0.0f, -0.05f}, {0.2f, 1, -0.3f})), {0.05f, 0.05f, 0.02f}, 5, 10,
                          2);
        Shapes::Lathe(gloveMesh, model.FrameOf(hand, Frame::Along(hold + Vec3{-0.02f, -0.02f, 0.05f}, {0.4f, 1, -0.2f})), {{0.016f, 0}, {0.012f, 0.06f}},
                      {6, false, {1, 1}}, 2);
        Shapes::Ellipsoid(gloveMesh, model.FrameOf(hand, arm.wrist + Vec3{0.03f, 0, 0}), {0.05f, 0.045f, 0.05f}, 5, 8, 2);
    }
}

}  // namespace modelgen
