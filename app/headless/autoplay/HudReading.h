#pragma once

#include <optional>
#include <string>

// What the player reads off the HUD of the level or the duel being played: the wind's speed as
// its number shows it (one decimal), the way its arrow points, and the duel's distance as shown
// (whole metres; the campaign's HUD shows none).
struct HudReading {
    float windSpeed = 0;
    float arrowDegrees = 0;         // the arrow's direction on the screen: 0 right, 90 up
    std::optional<float> distance;  // metres

    // The HUD that is up, the duel's before the campaign's; none, with the reason, when neither
    // is, or a text does not read as a number.
    static std::optional<HudReading> Read(std::string& error);
};
