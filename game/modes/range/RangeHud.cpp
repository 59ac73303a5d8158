#include "game/modes/range/RangeHud.h"

#include <cstdio>

#include "engine/core/World.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/ballistics/Wind.h"
#include "uifw/widgets/ShowText.h"

void RangeHud::Describe(engine::FieldSet<RangeHud>& fields) {
    fields.Field("ammoText", &RangeHud::ammoText)
        .Field("windText", &RangeHud::windText)
        .Field("windArrow", &RangeHud::windArrow)
        .Field("scoreText", &RangeHud::scoreText);
}

void RangeHud::Start() {
    rifle_ = engine::FindObjectOfType<BoltActionSniperRifle>();
    Pvp::PvpEventCtrl::SubscribePlayerBulletHit(Pvp::PvpEventCtrl::HitHandler::Bind(this, &RangeHud::OnPlayerBulletHit));
}

void RangeHud::OnDestroy() {
    Pvp::PvpEventCtrl::UnsubscribePlayerBulletHit(Pvp::PvpEventCtrl::HitHandler::Bind(this, &RangeHud::OnPlayerBulletHit));
}

void RangeHud::Update() {
    ShowAmmo();
    ShowWind();
}

namespace {
// Formats into a buffer on the stack and touches the text only when it reads differently, so
// the read-out follows every change (and repairs itself if something else writes it) without
// allocating on a quiet frame.
template <class... Args>
void ShowFormatted(uifw::Text* text, const char* format, Args... args) {
    if (!text) return;
    char line[48];
    std::snprintf(line, sizeof line, format, args...);
    uifw::ShowText(text, line);
}
}  // namespace

void RangeHud::ShowAmmo() {
    if (const BoltActionSniperRifle* rifle = rifle_.Get())
        ShowFormatted(ammoText.Get(), "Rounds %d / %d", rifle->currentAmmo, rifle->ammo);
}

void RangeHud::ShowWind() {
    ShowFormatted(windText.Get(), "Wind %.1f", static_cast<double>(Wind::speed));
    if (engine::Transform* arrow = windArrow.Get())
        arrow->SetLocalEulerAngles({0, 0, -Wind::pointerDirection});
}

void RangeHud::OnPlayerBulletHit(std::string_view, const Pvp::BulletHitEventArgs& hit) {
    uifw::ShowText(scoreText, hit.IsHit ? "Score " + std::to_string(hit.Score) : "Miss");
}
