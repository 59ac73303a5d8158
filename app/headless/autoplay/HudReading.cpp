/*
 * Turns the HUD's texts and its wind arrow into numbers, so that the player works from what the
 * screen shows and not from the game's own values. Read takes the duel's HUD if it is active, else
 * the level's, and gives up on the first text it needs that is not a number.
 */
#include "app/headless/autoplay/HudReading.h"

#include <charconv>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/modes/pve/FightingUi.h"
#include "game/modes/pvp/FightingUi.h"
#include "uifw/widgets/Text.h"

namespace {

// "1,200" and "3.5" as the HUD writes them.
std::optional<float> ShownNumber(const engine::Handle<uifw::Text>& shown) {
    const uifw::Text* text = shown.Get();
    if (!text) return std::nullopt;
    std::string digits;
    for (const char c : text->text)
        if (c != ',') digits += c;
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: "1,200" gives 1200, but a number with a unit after it, such
    // as "300m", is refused, as is an empty text.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The arrow is turned by minus the wind's pointer direction, and points up at a turn of none.
float ArrowDirection(const engine::Handle<engine::Transform>& arrow) {
    const engine::Transform* turned = arrow.Get();
    const float degrees = 90 + (turned ? turned->localEulerAngles().z : 0);
    // Brings the angle into 0 to 360: a turn of 300 gives 390 and then 30, while a turn of -190
    // gives -100 and then 260. The second fmod takes off the 360 added to an angle that was not
    // negative.
    return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
}

}  // namespace

std::optional<HudReading> HudReading::Read(std::string& error) {
    HudReading reading;
    if (const Pvp::FightingUi* duel = Pvp::FightingUi::Instance.Get(); duel && duel->gameObject().activeInHierarchy()) {
        const auto wind = ShownNumber(duel->windText);
        reading.distance = ShownNumber(duel->distance);
        if (!wind || !reading.distance) {
            error = "the duel's HUD shows no wind or distance that reads as a number";
            return std::nullopt;
        }
        reading.windSpeed = *wind;
        reading.arrowDegrees = ArrowDirection(duel->windIcon);
        return reading;
    }
    if (const Pve::FightingUi* level = Pve::FightingUi::Instance.Get(); level && level->gameObject().activeInHierarchy()) {
        const auto wind = ShownNumber(level->windStrengthText);
        if (!wind) {
            error = "the level's HUD shows no wind that reads as a number";
            return std::nullopt;
        }
        reading.windSpeed = *wind;
        reading.arrowDegrees = ArrowDirection(level->windAnchor);
        return reading;
    }
    error = "no HUD of a level or a duel is up";
    return std::nullopt;
}
