#include "game/modes/range/RangeHud.h"

#include <cstdio>

#include "engine/core/World.h"
#include "game/shooting/BoltActionSniperRifle.h"
#include "game/shooting/ballistics/Wind.h"
#include "uifw/text/Translations.h"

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
// allocating on a quiet frame. `format` says in the default language what `pattern` says.
template <class... Args>
bool SaysAlready(const uifw::Text* text, const char* format, Args... args) {
    char line[48];
    std::snprintf(line, sizeof line, format, args...);
    return !text || text->text == line;
}
}  // namespace

void RangeHud::ShowAmmo() {
    if (const BoltActionSniperRifle* rifle = rifle_.Get())
        if (uifw::Text* text = ammoText.Get(); !SaysAlready(text, "Rounds %d / %d", rifle->currentAmmo, rifle->ammo))
            uifw::Translations::SayOn(*text, "Rounds {0} / {1}",
                                      {std::to_string(rifle->currentAmmo), std::to_string(rifle->ammo)});
}

void RangeHud::ShowWind() {
    const auto wind = static_cast<double>(Wind::speed);
    if (uifw::Text* text = windText.Get(); !SaysAlready(text, "Wind %.1f", wind)) {
        char value[24];
        std::snprintf(value, sizeof value, "%.1f", wind);
        uifw::Translations::SayOn(*text, "Wind {0}", {value});
    }
    if (engine::Transform* arrow = windArrow.Get())
        arrow->SetLocalEulerAngles({0, 0, -Wind::pointerDirection});
}

void RangeHud::OnPlayerBulletHit(std::string_view, const Pvp::BulletHitEventArgs& hit) {
    uifw::Text* text = scoreText.Get();
    if (!text) return;
    if (hit.IsHit) uifw::Translations::SayOn(*text, "Score {0}", {std::to_string(hit.Score)});
    else text->text = "Miss";
}
