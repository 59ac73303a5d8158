#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "uifw/widgets/Slider.h"
#include "uifw/widgets/Text.h"

class BoltActionSniperRifle;

// Turns a finger drag into small turns of the player's view while the scope is open: the drag
// builds a target angle within 10 degrees of rest on each axis and the view eases toward it.
// A drag turns the aim by the angle its pixels span of the scope's picture at its present
// magnification, times the rifle's handling (cameraSensitivity, about 1) and the player's aim
// setting (PlayerSettings), however many frames it takes. The view follows at a rate of
// swaySensitivity times kFollowRate per second, which settles a drag within a quarter second at
// the rifles' slowest follow of 0.8.
class CameraControl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CameraControl";
    static void Describe(engine::FieldSet<CameraControl>& fields);

    // The drag step of every frame
    void MobileCamRotation();

    // Bound to the sliders' changes: the sensitivity and its text (one decimal)
    void SetSensitivity();
    void Setzzz();

    // The slider text: one decimal, halves to even, shortest form ("2.5", "3").
    static std::string FormatSensitivity(float value);

    // The view's follow rate per second at a swaySensitivity of 1: the gap to the aim shrinks
    // as e^(-rate x seconds), so 95 % of a drag is followed in 0.2 s.
    static constexpr float kFollowRate = 15;

    engine::Vector2 originalTouchPos;
    engine::Vector2 moveDirection;
    engine::Handle<BoltActionSniperRifle> bolt;
    float a = -10, b = 10;  // yaw limits, degrees
    float c = -10, d = 10;  // pitch limits, degrees
    engine::Handle<engine::Transform> playerView;
    float cameraSensitivity = 9;
    float swaySensitivity = 2;
    engine::Handle<uifw::Slider> sensitivitySlider;
    engine::Handle<uifw::Slider> ss;
    engine::Handle<uifw::Text> sensitivityText;
    engine::Handle<uifw::Text> sst;
    float moveX = 0;
    float moveY = 0;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ReadSensitivities();
    void Drag(engine::Vector2 touchPosition, const BoltActionSniperRifle& rifle);
    void Follow();
    void TakeSliderValue(const uifw::Slider* slider, uifw::Text* shown, float& sensitivity) const;
};
