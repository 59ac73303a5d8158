#include "game/shooting/CameraControl.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/content/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "game/data/PlayerSettings.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/EquippedRifle.h"
#include "game/shooting/ScopePicture.h"
#include "uifw/widgets/ShowText.h"

namespace {

constexpr float kTurnLimit = 10;  // degrees from rest on each axis

// Limits that a script may have crossed settle on the lower one instead of being undefined.
float Clamp(float value, float low, float high) { return std::max(low, std::min(value, high)); }

// Normalised linear interpolation along the shorter way round.
engine::Quaternion Nlerp(engine::Quaternion from, engine::Quaternion to, float t) {
    // A quaternion and its negative are the same rotation. A negative dot product means `to` is
    // given in the farther form, so its sign is flipped to turn the shorter way.
    const float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    const float sign = dot < 0 ? -1.0f : 1.0f;
    const float keep = 1 - t;
    const float take = t * sign;
    // The weighted sum of two unit quaternions is generally shorter than 1, so it has to be
    // normalised to be a rotation again.
    return engine::Quaternion{from.x * keep + to.x * take, from.y * keep + to.y * take, from.z * keep + to.z * take,
                              from.w * keep + to.w * take}
        .Normalized();
}

}  // namespace

void CameraControl::Describe(engine::FieldSet<CameraControl>& fields) {
    fields.Field("originalTouchPos", &CameraControl::originalTouchPos)
        .Field("moveDirection", &CameraControl::moveDirection)
        .Field("bolt", &CameraControl::bolt)
        .Field("a", &CameraControl::a)
        .Field("b", &CameraControl::b)
        .Field("c", &CameraControl::c)
        .Field("d", &CameraControl::d)
        .Field("playerView", &CameraControl::playerView)
        .Field("cameraSensitivity", &CameraControl::cameraSensitivity)
        .Field("swaySensitivity", &CameraControl::swaySensitivity)
        .Field("sensitivitySlider", &CameraControl::sensitivitySlider)
        .Field("ss", &CameraControl::ss)
        .Field("sensitivityText", &CameraControl::sensitivityText)
        .Field("sst", &CameraControl::sst)
        .Field("moveX", &CameraControl::moveX)
        .Field("moveY", &CameraControl::moveY)
        .Method("SetSensitivity", &CameraControl::SetSensitivity)
        .Method("Setzzz", &CameraControl::Setzzz);
}

void CameraControl::OnEnable() {
    moveX = 0;
    moveY = 0;
    ReadSensitivities();
}

void CameraControl::Start() {
    // Overwrites limits set before Start; a script that wants others must set them afterwards.
    a = -kTurnLimit;
    b = kTurnLimit;
    c = -kTurnLimit;
    d = kTurnLimit;
}

void CameraControl::Update() { MobileCamRotation(); }

void CameraControl::OnDisable() {
    moveX = 0;
    moveY = 0;
}

void CameraControl::ReadSensitivities() {
    if (const GunConfig* row = EquippedRifle::Row("the touch camera")) {
        // Enabling the component again replaces values taken from the sliders; without a row the
        // current ones stay.
        cameraSensitivity = row->CS;
        swaySensitivity = row->SS;
    }
}

void CameraControl::MobileCamRotation() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        // The view snaps to rest and eases back toward the kept angles as the finger moves.
        if (engine::Transform* view = playerView.Get()) view->SetLocalRotation(engine::Quaternion::Identity());
        originalTouchPos = touch.position;
    }
    const BoltActionSniperRifle* rifle = bolt.Get();
    if (!rifle || !rifle->isAiming || rifle->isOpeningScope) return;
    if (touch.phase == engine::TouchPhase::Moved) Drag(touch.position, *rifle);
    // Also while the finger rests, so that the view settles on the aim.
    Follow();
}

void CameraControl::Drag(engine::Vector2 touchPosition, const BoltActionSniperRifle& rifle) {
    moveDirection = touchPosition - originalTouchPos;
    originalTouchPos = touchPosition;
    const engine::Camera* scope = rifle.camera.Get();
    if (!scope) return;  // no picture to follow
    const float pictureView = ScopePicture::FieldOfView(*scope, rifle.gunCamera.Get());
    const float degreesPerPixel =
        engine::kRadToDeg / ScopePicture::PixelsPerRadian(pictureView, engine::World::Current().screenSize);
    // The player's aim setting scales the rifle's own sensitivity; the sliders keep showing the rifle's.
    const float scale = degreesPerPixel * cameraSensitivity * PlayerSettings::AimScale();
    moveX += moveDirection.x * scale;
    moveY -= moveDirection.y * scale;  // dragging up tilts the view up
    moveX = Clamp(moveX, a, b);
    moveY = Clamp(moveY, c, d);
}

void CameraControl::Follow() {
    engine::Transform* view = playerView.Get();
    if (!view) return;
    // An exponential approach covers the same share of the way in the same time at any frame rate.
    const float share = 1 - std::exp(-kFollowRate * swaySensitivity * engine::Time::deltaTime());
    const engine::Quaternion goal = engine::Quaternion::Euler({moveY, moveX, 0});
    view->SetLocalRotation(Nlerp(view->localRotation(), goal, Clamp(share, 0, 1)));
}

void CameraControl::SetSensitivity() { TakeSliderValue(sensitivitySlider.Get(), sensitivityText.Get(), cameraSensitivity); }

void CameraControl::Setzzz() { TakeSliderValue(ss.Get(), sst.Get(), swaySensitivity); }

void CameraControl::TakeSliderValue(const uifw::Slider* slider, uifw::Text* shown, float& sensitivity) const {
    if (!slider) {
        engine::Log::Warning("the touch camera on \"" + gameObject().name() + "\" has no slider for this sensitivity");
        return;
    }
    sensitivity = slider->value();
    uifw::ShowText(shown, FormatSensitivity(sensitivity));
}

std::string CameraControl::FormatSensitivity(float value) {
    // 2.25 becomes 22.5, then 22, and shows "2.2"; 2.75 becomes 27.5, then 28, and shows "2.8".
    const float rounded = std::nearbyint(value * 10.0f) / 10.0f;  // halves to the even neighbour
    char digits[32];
    // to_chars writes no terminating zero, so the string is built up to the returned end.
    const auto end = std::to_chars(digits, digits + sizeof digits, rounded).ptr;
    return std::string(digits, end);
}
