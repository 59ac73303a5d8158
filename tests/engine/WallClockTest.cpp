/*
 * Checks how ISO text is read into a local time with an offset, and how a clock that can be set,
 * released or scripted behaves. The parsing cases need no world and run from a table, while the
 * clock tests use the world fixture because a set clock moves on as frames are run. Results are
 * mostly compared as ISO text, which shows the date, time and offset at once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/inspect/Inspector.h"
#include "support/engine/WorldFixture.h"

namespace {

using engine::LocalDateTime;
using engine::WallClock;
using std::chrono::minutes;

class WallClockTest : public WorldFixture {};

// A text and the ISO form it reads as (none when it must be refused).
struct IsoCase {
    const char* text;
    const char* iso;
};
// GoogleTest finds this by argument lookup and uses it to name the case in its output; without it
// the struct would be printed as raw bytes.
void PrintTo(const IsoCase& c, std::ostream* out) { *out << c.text; }
class WallClockIsoTest : public ::testing::TestWithParam<IsoCase> {};

TEST_P(WallClockIsoTest, ReadsTheExtendedFormWithOrWithoutFractionAndOffset) {
    // The offset passed here counts only for a text that has none: "2026-12-23T23:59:30" comes
    // back with -01:30, while a text ending in Z keeps +00:00.
    const std::optional<LocalDateTime> moment = LocalDateTime::ParseIso(GetParam().text, minutes(-90));
    if (!GetParam().iso) {
        // The message is evaluated only when the expectation fails, so an empty moment is not
        // dereferenced here.
        EXPECT_FALSE(moment) << moment->ToIso();
        return;
    }
    ASSERT_TRUE(moment);
    EXPECT_EQ(moment->ToIso(), GetParam().iso);
}

// A fraction is written back with seven digits, so .5 becomes .5000000, and eight digits are
// refused. February 29 is accepted in 2024 but not in 2023, which is no leap year.
INSTANTIATE_TEST_SUITE_P(
    Texts, WallClockIsoTest,
    ::testing::Values(IsoCase{"2024-03-05T18:42:07.1234567+01:00", "2024-03-05T18:42:07.1234567+01:00"},
                      IsoCase{"2026-12-23T23:59:30", "2026-12-23T23:59:30.0000000-01:30"},
                      IsoCase{"2026-12-23T23:59:30.5Z", "2026-12-23T23:59:30.5000000+00:00"},
                      IsoCase{"2024-02-29T00:00:00-05:00", "2024-02-29T00:00:00.0000000-05:00"},
                      IsoCase{"2023-02-29T00:00:00", nullptr}, IsoCase{"2026-12-23T24:00:00", nullptr},
                      IsoCase{"2026-12-23 10:00:00", nullptr}, IsoCase{"2026-12-23T10:00:00.", nullptr},
                      IsoCase{"2026-12-23T10:00:00.12345678", nullptr}, IsoCase{"2026-12-23T10:00:00+1", nullptr},
                      IsoCase{"2026-12-23T10:00:00+01:00junk", nullptr}, IsoCase{"", nullptr}));

TEST_F(WallClockTest, ASetClockRunsOnWithUnscaledTimeIntoTheNextDay) {
    WallClock::Set(*LocalDateTime::ParseIso("2026-12-23T23:59:30", minutes(0)));
    const auto day = WallClock::Now().Date();
    // Sixty frames make one second: 29 seconds lead to 23:59:59, still the same day, and two more
    // to 00:00:01 of the next.
    Frames(29 * 60);
    EXPECT_EQ(WallClock::Now().Date(), day);
    Frames(2 * 60);
    EXPECT_EQ(WallClock::Now().Date(), day + std::chrono::days(1));
    // The first 19 characters end with the seconds, leaving out the fraction and the offset.
    EXPECT_EQ(WallClock::Now().ToIso().substr(0, 19), "2026-12-24T00:00:01");
}

TEST_F(WallClockTest, UnsetItReadsTheDevicesClock) {
    // A date long past is set first, so the test fails if UseDevice leaves the set time in force.
    WallClock::Set(*LocalDateTime::ParseIso("2001-01-01T00:00:00", minutes(0)));
    WallClock::UseDevice();
    const auto utc = std::chrono::system_clock::now();
    const LocalDateTime now = WallClock::Now();
    EXPECT_EQ(now.offset, WallClock::DeviceOffset());
    // Local time less its offset is UTC. The five seconds allow for the time that passes between
    // the two readings.
    const auto read = now.local.time_since_epoch() - now.offset;
    EXPECT_LT(std::chrono::abs(read - utc.time_since_epoch()), std::chrono::seconds(5));
}

TEST_F(WallClockTest, ScriptsSetAndReadClockNowToTheSecondAndBadTextIsRefused) {
    WallClock::RegisterInspectables();
    EXPECT_EQ(engine::Inspector::Set("Clock.now", std::string("2026-12-23T23:59:30")), "");
    EXPECT_EQ(engine::Inspector::Get("Clock.now").value, engine::InspectValue(std::string("2026-12-23T23:59:30")));
    // A refused value gives a non-empty message and must leave the clock where it was, as the last
    // read confirms.
    EXPECT_NE(engine::Inspector::Set("Clock.now", std::string("tomorrow")), "");
    EXPECT_NE(engine::Inspector::Set("Clock.now", 5), "");
    EXPECT_EQ(engine::Inspector::Get("Clock.now").value, engine::InspectValue(std::string("2026-12-23T23:59:30")));
}

}  // namespace
