#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A moment on the local calendar: the local date and time and the local offset from UTC it was
// read with. Two moments compare by their local reading, offsets aside, as a calendar does.
struct LocalDateTime {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;  // 100 ns
    std::chrono::local_time<Ticks> local;
    std::chrono::minutes offset{0};

    std::chrono::local_days Date() const { return std::chrono::floor<std::chrono::days>(local); }

    // "2024-03-05T18:42:07.1234567+01:00": ISO 8601 extended form with seven fraction digits.
    std::string ToIso() const;
    // That form, or one with fewer fraction digits, none, a "Z" or no offset at all (then
    // `defaultOffset`); none for any other text, or a date or time that does not exist.
    static std::optional<LocalDateTime> ParseIso(std::string_view text, std::chrono::minutes defaultOffset);
};

// The one clock of the game's calendar (the free wheel's day). It reads the device's local time,
// unless a test or a script has set it: from then on it runs on from the set moment with the
// run's unscaled time, so that a day change can be stepped to.
class WallClock {
public:
    // Reading
    static LocalDateTime Now();

    // Setting: Set pins the clock to `moment` at the current unscaled time; UseDevice goes back
    // to the device's clock (as every new run does).
    static void Set(LocalDateTime moment);
    static void UseDevice();

    // "Clock.now" for the headless runner: reads "2026-12-23T23:59:30" (local, to the second),
    // sets from any form that ParseIso takes, offsets included.
    static void RegisterInspectables();

    // The device's own offset from UTC, now.
    static std::chrono::minutes DeviceOffset();
};

}  // namespace engine
