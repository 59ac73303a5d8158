#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "WheelRig.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/data/GameData.h"
#include "game/meta/wheel/FreeWheel.h"
#include "game/meta/wheel/SpinRecordText.h"
#include "game/services/AdManager.h"
#include "support/game/GameWorldFixture.h"

namespace {

using engine::LocalDateTime;
using engine::WallClock;
using MiniGame::FreeWheel;

// The texts carry no offset, so 60 minutes is passed as the one to assume. A text that does not
// parse is reported and yields a default moment, because ASSERT cannot be used in a function that
// returns a value.
LocalDateTime Moment(const std::string& text) {
    const auto moment = LocalDateTime::ParseIso(text, std::chrono::minutes(60));
    EXPECT_TRUE(moment) << text;
    return moment.value_or(LocalDateTime{});
}

// Records on earlier days, one a day going back from 2026-12-22.
std::vector<LocalDateTime> OlderDays(int count) {
    std::vector<LocalDateTime> records;
    const LocalDateTime last = Moment("2026-12-22T12:00:00");
    // Counting down puts the oldest first: a count of 3 gives the 20th, 21st and 22nd, all at
    // noon. A count of 0 gives an empty list.
    for (int day = count - 1; day >= 0; --day)
        records.push_back({last.local - std::chrono::days(day), last.offset});
    return records;
}

// A free wheel on 2026-12-23 at 09:00 (+01:00), over a rewarded video that is watched to the
// reward unless a test says otherwise.
class FreeWheelTest : public GameWorldFixture {
protected:
    FreeWheelTest() {
        WallClock::Set(Moment("2026-12-23T09:00:00"));
        Monetize::AdManager::IsInitialized = true;
        // Requests are counted even when the video is not watched. watch_ is read at the moment of
        // the request, so a test may change it after the fixture is built, and the second callback
        // is left uncalled.
        Monetize::AdManager::ShowRvAction = [this](std::function<void()> reward, std::function<void()>) {
            ++videos_;
            if (watch_) reward();
        };
    }

    // The wheel, made after the stored records are in place (it reads them when it is created).
    WheelRig<FreeWheel>& Wheel() {
        // Created at first use and then kept. A test that calls Store after this point would not
        // change what the wheel has already read.
        if (!rig_) rig_.emplace();
        return *rig_;
    }
    void Store(const std::vector<LocalDateTime>& records) {
        engine::Prefs::SetString(FreeWheel::kRecordKey, MiniGame::SpinRecordText::Write(records));
    }
    // Presses spin; when the wheel starts, lets it run, stops it and waits for it to rest.
    bool Spin() {
        // The result tells whether the wheel started, not where or whether it came to rest. The
        // limit of 1200 frames, 20 s, keeps a wheel that does not stop from hanging the test.
        Wheel().wheel->PressSpin();
        if (!Wheel().spinner->IsSpinning()) return false;
        Frames(70);
        Wheel().wheel->PressStop();
        for (int frame = 0; frame < 1200 && Wheel().spinner->IsSpinning(); ++frame) Frames(1);
        return true;
    }
    std::vector<LocalDateTime> Stored() const {
        return MiniGame::SpinRecordText::Parse(engine::Prefs::GetString(FreeWheel::kRecordKey, "")).records;
    }

    int videos_ = 0;
    bool watch_ = true;
    std::optional<WheelRig<FreeWheel>> rig_;
};

TEST_F(FreeWheelTest, ThreeSpinsADayTheFirstFreeTwoByVideoThenRefusedUntilMidnight) {
    ASSERT_TRUE(Spin());
    EXPECT_EQ(videos_, 0) << "the first spin of the day is free";
    ASSERT_TRUE(Spin());
    ASSERT_TRUE(Spin());
    EXPECT_EQ(videos_, 2) << "the second and third each after a video";
    // The free spin sends an event too, so the count is one per accepted spin and not one per
    // video.
    EXPECT_EQ(traces_.Records("event").size(), 3u);
    EXPECT_FALSE(Spin()) << "a fourth spin on the same day";
    EXPECT_EQ(videos_, 2);
    EXPECT_EQ(traces_.Records("event").size(), 3u) << "a refused spin sends no event";
    EXPECT_EQ(Stored().size(), 3u);

    WallClock::Set(Moment("2026-12-23T23:59:30"));
    EXPECT_FALSE(Spin()) << "still the same day";
    // 31 seconds from 23:59:30 lead to 00:00:01 on the 24th. The refused spin before it ran no
    // frames, so it adds nothing to this sum.
    Frames(31 * 60);  // the clock runs on past midnight
    ASSERT_TRUE(Spin()) << "a new day's free spin";
    EXPECT_EQ(videos_, 2);
}

// The record is what a free spin costs: it is written as the spin starts, in one commit with the
// prize the spin has drawn, which is paid when the wheel rests.
TEST_F(FreeWheelTest, ARecordIsWrittenWithTheDrawnPrizeAsTheSpinStartsAsTheLocalTimeWithItsOffset) {
    Frames(70);
    EXPECT_EQ(engine::Prefs::GetString(FreeWheel::kRecordKey, ""), "");
    Wheel().wheel->PressSpin();
    const std::string stored = engine::Prefs::GetString(FreeWheel::kRecordKey, "");
    EXPECT_TRUE(stored.starts_with("[\"2026-12-23T09:00:01.16")) << stored;  // 70 frames after 09:00
    EXPECT_TRUE(stored.ends_with("+01:00\"]")) << stored;
    EXPECT_EQ(stored.size(), std::string("[\"2026-12-23T09:00:01.1666667+01:00\"]").size()) << stored;
    EXPECT_TRUE(engine::Prefs::HasKey(FreeWheel::kPrizeKey)) << "the drawn prize waits with the record";
    EXPECT_TRUE(traces_.Contains("log", "Random Index : "));
    const int coins = GameData::Coins();
    Frames(70);
    Wheel().wheel->PressStop();
    for (int frame = 0; frame < 1200 && Wheel().spinner->IsSpinning(); ++frame) Frames(1);
    EXPECT_EQ(GameData::Coins(), coins + 100);
    EXPECT_FALSE(engine::Prefs::HasKey(FreeWheel::kPrizeKey)) << "paid and forgotten in one";
}

TEST_F(FreeWheelTest, AVideoNotWatchedStartsNothingAndRecordsNothing) {
    // One spin already made today uses up the free one, so the next press has to ask for a video.
    Store({Moment("2026-12-23T08:00:00")});
    watch_ = false;
    EXPECT_FALSE(Spin());
    EXPECT_EQ(videos_, 1);
    EXPECT_EQ(Stored().size(), 1u);
    EXPECT_TRUE(traces_.Contains("event", "FreeSpin")) << "the event goes whether or not the video is watched";
}

TEST_F(FreeWheelTest, YesterdaysRecordsDoNotCount) {
    // Three records would fill a day's allowance, and all lie within the last 24 hours. The spin
    // is still free because calendar dates are compared, even for the last moment before midnight.
    Store({Moment("2026-12-22T09:00:00"), Moment("2026-12-22T10:00:00"), Moment("2026-12-22T23:59:59.9999999")});
    ASSERT_TRUE(Spin());
    EXPECT_EQ(videos_, 0);
}

TEST_F(FreeWheelTest, ASpinPressWhileTheWheelRunsAsksForNoSecondVideo) {
    Store({Moment("2026-12-23T08:00:00")});
    Wheel().wheel->PressSpin();
    Frames(30);
    // Pressed half a second into the run. The single event below shows that this press is dropped
    // before the event is sent, not just before the video.
    Wheel().wheel->PressSpin();
    EXPECT_EQ(videos_, 1);
    EXPECT_EQ(traces_.Records("event").size(), 1u);
}

// Earlier days' records are dropped at a save once more than 100 of them exist.
struct TrimCase {
    int olderDays;
    std::size_t kept;
};
class FreeWheelTrimTest : public FreeWheelTest, public ::testing::WithParamInterface<TrimCase> {};

TEST_P(FreeWheelTrimTest, OnlyTodaysRecordsStayOnceMoreThanAHundredOlderOnesPileUp) {
    std::vector<LocalDateTime> records = OlderDays(GetParam().olderDays);
    records.push_back(Moment("2026-12-23T08:00:00"));
    Store(records);
    // Today's 08:00 record makes this a video spin, and its stop is the save at which old records
    // may be dropped.
    ASSERT_TRUE(Spin());
    EXPECT_EQ(Wheel().wheel->_spinRecords.size(), GetParam().kept);
    const std::vector<LocalDateTime> stored = Stored();
    ASSERT_EQ(stored.size(), GetParam().kept);
    EXPECT_EQ(stored.back().Date(), Moment("2026-12-23T00:00:00").Date());
}

// With 101 older records all of them go, leaving the one from 08:00 and the new spin: 2. With 100
// the limit is not passed, so 100 + 1 + 1 = 102 stay.
INSTANTIATE_TEST_SUITE_P(OlderRecords, FreeWheelTrimTest,
                         ::testing::Values(TrimCase{101, 2}, TrimCase{100, 102}));

// A damaged record text: the readable records are kept, the text is set aside, and the player
// keeps the day's allowance that the damage hid.
struct DamageCase {
    const char* text;
    int videosForTheNextSpin;
};
class FreeWheelDamageTest : public FreeWheelTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(FreeWheelDamageTest, ADamagedRecordIsSetAsideWithAClearLineAndTheReadableRecordsKept) {
    engine::Prefs::SetString(FreeWheel::kRecordKey, GetParam().text);
    ASSERT_TRUE(Spin());
    EXPECT_EQ(videos_, GetParam().videosForTheNextSpin);
    EXPECT_TRUE(traces_.Contains("log", "free wheel: the stored \"_spinRecords\" is damaged"));
    const auto logs = traces_.Records("log");
    std::string aside;
    // The name of the spare key stands in the log line between quotes. The number 18 is the length
    // of the searched text including its opening quote, so the cut starts at the name and ends
    // before the closing quote.
    for (const std::string& line : logs)
        if (const auto at = line.find("kept aside under \""); at != std::string::npos)
            aside = line.substr(at + 18, line.find('"', at + 18) - at - 18);
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(engine::Prefs::GetString(aside, ""), GetParam().text);
}

// The cut-off text and the one that is not a list yield no record, so the next spin is free. In
// the second, one record from today is readable among two bad entries, so the next spin costs a
// video.
INSTANTIATE_TEST_SUITE_P(
    Damage, FreeWheelDamageTest,
    ::testing::Values(DamageCase{"[\"2026-12-23T08:00:00", 0},
                      DamageCase{"[\"2026-12-23T08:00:00.0000000+01:00\", 5, \"yesterday\"]", 1},
                      DamageCase{"{\"records\": []}", 0}));

// A number under the record's key used to give the day's spins back without a word, and the next
// spin wrote over it.
TEST_F(FreeWheelTest, ANumberStoredAsTheRecordIsSetAsideWithAClearLine) {
    engine::Prefs::SetInt(FreeWheel::kRecordKey, 3);
    ASSERT_TRUE(Spin());
    EXPECT_EQ(videos_, 0);
    EXPECT_TRUE(traces_.Contains("log", "free wheel: the stored \"_spinRecords\" is damaged (it is the number 3, not a text)"));
    std::string aside;
    for (const std::string& line : traces_.Records("log"))
        if (const auto at = line.find("kept aside under \""); at != std::string::npos)
            aside = line.substr(at + 18, line.find('"', at + 18) - at - 18);
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(engine::Prefs::GetInt(aside, 0), 3);
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(FreeWheelTest, TheSpinRecordCountIsInspectable) {
    Store({Moment("2026-12-23T08:00:00"), Moment("2026-12-22T08:00:00")});
    EXPECT_EQ(engine::Inspector::Get("FreeWheel._spinRecords.count").error, "no FreeWheel is loaded");
    Wheel();
    // Both days are counted: the number is of all records held, not of today's spins.
    EXPECT_EQ(engine::Inspector::Get("FreeWheel._spinRecords.count").value, engine::InspectValue(2));
}

}  // namespace
