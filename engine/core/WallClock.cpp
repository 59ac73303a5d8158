/*
 * Gives the local date and time, either from the device or from a moment that was set, and
 * converts such moments to and from ISO text. Set stores the moment beside the current unscaled
 * time, and Now adds the unscaled time passed since, so a set clock moves only as the world is
 * stepped. The parser moves one cursor, `at`, along the text through small helpers, and the first
 * one to fail ends the parse with no value.
 */
#include "engine/core/WallClock.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/World.h"
#include "engine/inspect/Inspector.h"
#include "engine/system/RunState.h"

namespace engine {
namespace {

using std::chrono::minutes;
using Ticks = LocalDateTime::Ticks;

// The set moment and the unscaled time it was set at; none while the device's clock is used.
struct SetClock {
    LocalDateTime moment;
    double unscaledAtSet = 0;
};
std::optional<SetClock> g_set;

// Registered by name with RunState so that a moment set in one run does not carry over into the
// next.
const RunState::Registration wallClockRunState("engine::WallClock", &WallClock::UseDevice);

// With no world the unscaled time counts as 0, so the clock can be set and read before one exists.
double UnscaledNow() { return World::HasCurrent() ? World::Current().time().unscaledTime : 0.0; }

// Reads exactly `count` digits at `at`, moving past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t count) {
    // The length is checked before from_chars is given a range, so it stays inside the view. `at`
    // moves only on success.
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, ec] = std::from_chars(first, first + count, value);
    if (ec != std::errc() || end != first + count) return std::nullopt;
    at += count;
    return value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// "+01:00", "-05:30" or "Z" at `at`, to the end of the text.
std::optional<minutes> ParseOffset(std::string_view text, std::size_t at) {
    if (text.substr(at) == "Z") return minutes(0);
    if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return std::nullopt;
    // The sign applies to the whole sum: "-05:30" gives -(5 * 60 + 30) = -330 minutes, not -270.
    const int sign = text[at++] == '-' ? -1 : 1;
    const auto hours = Digits(text, at, 2);
    if (!hours || !Expect(text, at, ':')) return std::nullopt;
    const auto mins = Digits(text, at, 2);
    if (!mins || at != text.size() || *hours > 14 || *mins > 59) return std::nullopt;
    return minutes(sign * (*hours * 60 + *mins));
}

}  // namespace

std::string LocalDateTime::ToIso() const {
    using namespace std::chrono;
    // Date() rounds down, so the time left over is never negative, even for moments before 1970.
    const local_days day = Date();
    const year_month_day date{day};
    const hh_mm_ss<Ticks> time{local - day};
    // The sign is printed separately and the division works on the absolute value: -330 gives '-',
    // 330 / 60 = 5 and 330 % 60 = 30, written "-05:30".
    const long long offsetMinutes = std::llabs(offset.count());
    char text[96];
    // The subseconds are a count of 100 ns ticks, so padding to seven digits puts them in the
    // right decimal place: 50 ticks print as ".0000050".
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lld%c%02lld:%02lld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(time.hours().count()), static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()), static_cast<long long>(time.subseconds().count()),
                  offset.count() < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
    return text;
}

std::optional<LocalDateTime> LocalDateTime::ParseIso(std::string_view text, minutes defaultOffset) {
    using namespace std::chrono;
    std::size_t at = 0;
    const auto y = Digits(text, at, 4);
    if (!y || !Expect(text, at, '-')) return std::nullopt;
    const auto mo = Digits(text, at, 2);
    if (!mo || !Expect(text, at, '-')) return std::nullopt;
    const auto d = Digits(text, at, 2);
    if (!d || !Expect(text, at, 'T')) return std::nullopt;
    const auto h = Digits(text, at, 2);
    if (!h || !Expect(text, at, ':')) return std::nullopt;
    const auto mi = Digits(text, at, 2);
    if (!mi || !Expect(text, at, ':')) return std::nullopt;
    const auto s = Digits(text, at, 2);
    if (!s) return std::nullopt;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int places = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++places) {
            // An eighth digit would be finer than one tick, so the text is refused rather than
            // rounded.
            if (places == 7) return std::nullopt;
            fraction = fraction * 10 + (text[at] - '0');
        }
        if (places == 0) return std::nullopt;
        // Scales a short fraction up to ticks: ".25" reads as 25 with two places, and five more
        // factors of ten make 2500000, a quarter of a second.
        for (; places < 7; ++places) fraction *= 10;
    }
    const year_month_day date{year(*y), month(static_cast<unsigned>(*mo)), day(static_cast<unsigned>(*d))};
    // ok() refuses dates such as 30 February. Seconds end at 59, so a leap second is refused too.
    if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    std::optional<minutes> offset = defaultOffset;
    // Whatever is left must be a complete offset, which replaces the default; other trailing text
    // fails the parse.
    if (at < text.size()) offset = ParseOffset(text, at);
    if (!offset) return std::nullopt;
    LocalDateTime moment;
    // The offset is kept beside the local reading and not applied to it: 18:42 with "+01:00" stays
    // 18:42.
    moment.local = local_days(date) + hours(*h) + minutes(*mi) + seconds(*s) + Ticks(fraction);
    moment.offset = *offset;
    return moment;
}

LocalDateTime WallClock::Now() {
    if (g_set) {
        LocalDateTime now = g_set->moment;
        // One second is 1e7 ticks, so 1.5 s after Set the clock reads 15000000 ticks later. The
        // offset stays as it was set.
        now.local += Ticks(std::llround((UnscaledNow() - g_set->unscaledAtSet) * 1e7));
        return now;
    }
    const auto utc = std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
    const minutes offset = DeviceOffset();
    // The UTC count plus the offset is the local reading, so it is relabelled as local_time
    // without a time zone lookup.
    return {std::chrono::local_time<Ticks>((utc + offset).time_since_epoch()), offset};
}

void WallClock::Set(LocalDateTime moment) { g_set = SetClock{moment, UnscaledNow()}; }

void WallClock::UseDevice() { g_set.reset(); }

minutes WallClock::DeviceOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC: 3600 becomes 60 minutes, and zones to the west come
    // out negative.
    return std::chrono::duration_cast<minutes>(std::chrono::seconds(local.tm_gmtoff));
}

void WallClock::RegisterInspectables() {
    Inspector::Register(
        "Clock.now",
        [](Inspector::Indices) -> std::optional<InspectValue> {
            // To the second: the form a script sets.
            return Now().ToIso().substr(0, 19);
        },
        [](Inspector::Indices, const InspectValue& value) -> std::string {
            // A value that gives no text and a text that does not parse end in the same message.
            // Text without an offset takes the device's current one.
            const auto text = InspectAsString(value);
            const auto moment = text ? LocalDateTime::ParseIso(*text, DeviceOffset()) : std::nullopt;
            if (!moment) return "Clock.now takes a local date and time such as \"2026-12-23T23:59:30\"";
            Set(*moment);
            return {};
        });
}

}  // namespace engine
