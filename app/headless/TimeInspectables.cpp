/*
 * Publishes the engine's time values by name, so that a script's get, set and expect can reach
 * them. Of the three registered directly here only the time scale has a setter; the wall clock
 * registers its own.
 */
#include "app/headless/TimeInspectables.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/inspect/Inspector.h"

namespace {

using engine::Inspector;
using engine::InspectValue;

// Returns an error text, empty on success. A refusal is noticed by reading the scale back, and NaN
// is caught too since it never equals itself.
std::string SetTimeScale(Inspector::Indices, const InspectValue& value) {
    const auto scale = engine::InspectAsFloat(value);
    if (!scale) return "Time.timeScale takes a number";
    engine::Time::SetTimeScale(*scale);
    // The setter keeps the old scale for a value it refuses.
    if (engine::Time::timeScale() != *scale)
        return "the time scale cannot be negative, infinite or not a number; it stays at " +
               engine::FormatInspectValue(engine::Time::timeScale());
    return {};
}

}  // namespace

void TimeInspectables::Register() {
    Inspector::Register(
        "Time.timeScale", [](Inspector::Indices) -> std::optional<InspectValue> { return engine::Time::timeScale(); },
        SetTimeScale);
    Inspector::Register("Time.time",
                        [](Inspector::Indices) -> std::optional<InspectValue> { return engine::Time::time(); });
    Inspector::Register("Time.frameCount", [](Inspector::Indices) -> std::optional<InspectValue> {
        // Narrowed to int, one of the two number types script comparisons accept.
        return static_cast<int>(engine::Time::frameCount());
    });
    engine::WallClock::RegisterInspectables();
}
