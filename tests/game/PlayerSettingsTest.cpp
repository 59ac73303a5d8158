/*
 * Checks that the player settings are read from the stored profile, applied to the running game
 * and written back. A change goes through a setter or through the Inspector, and the tests then
 * look at its effect: the group volume in the audio system, the aim scale, or a traced haptic
 * tick. StartNextRun reopens the same prefs file and applies what it holds, so a value seen
 * afterwards came from disk. The setters pull a value into its range, the Inspector refuses one
 * outside it, and a bad stored one is read as the default; the tests keep these three rules apart.
 */
#include "game/data/PlayerSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "engine/audio/AudioSystem.h"
#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/RunState.h"
#include "game/audio/AudioMix.h"
#include "sdk/haptics/Haptics.h"
#include "support/engine/PrefsFileFixture.h"
#include "support/game/GameWorldFixture.h"
#include "support/game/StoredSettingCase.h"

namespace {

// A running game whose profile can be closed and opened again, as the next run finds it.
class PlayerSettingsTest : public GameWorldFixture {
protected:
    // Reopens the file before ApplyAll, because the settings have to be taken from the newly
    // opened store. A test that writes to Prefs directly has to do so before calling this.
    void StartNextRun() {
        OpenPrefsAsNextRun(data_.File("prefs.sqlite"));
        PlayerSettings::ApplyAll();
    }
    // Asks the audio system and not PlayerSettings, so it shows that a setting reached the mix.
    // The result is a fraction: a setting of 30 reads as 0.3.
    float Group(const char* name) { return world_->Get<engine::AudioSystem>().GroupVolume(name); }
    // Triggers one selection tick and looks for exactly one haptic trace. It clears the traces
    // first, so log lines a test still needs have to be checked before this call.
    bool Ticks() {
        traces_.Clear();
        sdk::Haptics::Trigger(sdk::HapticKind::Selection);
        return traces_.Count("haptic") == 1;
    }
};

TEST_F(PlayerSettingsTest, AFreshProfileHasTheDefaultsAppliedAndWritesNothing) {
    PlayerSettings::ApplyAll();
    EXPECT_EQ(PlayerSettings::MusicVolume(), 80);
    EXPECT_EQ(PlayerSettings::EffectsVolume(), 100);
    EXPECT_EQ(PlayerSettings::AimSensitivity(), 100);
    EXPECT_TRUE(PlayerSettings::Vibration());
    EXPECT_FALSE(PlayerSettings::DeveloperTools());
    EXPECT_FLOAT_EQ(Group(AudioMix::kMusicGroup), 0.8f);
    EXPECT_FLOAT_EQ(Group(AudioMix::kEffectsGroup), 1.0f);
    EXPECT_FLOAT_EQ(PlayerSettings::AimScale(), 1.0f);
    EXPECT_TRUE(Ticks());
    // Applying a default must not store it, or HasKey could no longer tell a player's choice from
    // a default.
    for (const char* key : {PlayerSettings::kMusicVolumeKey, PlayerSettings::kEffectsVolumeKey,
                            PlayerSettings::kAimSensitivityKey, PlayerSettings::kVibrationKey,
                            PlayerSettings::kDeveloperToolsKey})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
}

TEST_F(PlayerSettingsTest, EachChangeActsAtOnceAndTheNextRunStartsFromIt) {
    PlayerSettings::SetMusicVolume(30);
    EXPECT_FLOAT_EQ(Group(AudioMix::kMusicGroup), 0.3f);
    PlayerSettings::SetEffectsVolume(55);
    EXPECT_FLOAT_EQ(Group(AudioMix::kEffectsGroup), 0.55f);
    PlayerSettings::SetAimSensitivity(150);
    EXPECT_FLOAT_EQ(PlayerSettings::AimScale(), 1.5f);
    PlayerSettings::SetVibration(false);
    EXPECT_FALSE(Ticks()) << "a tick while vibration is off";
    // Ticks is also false for two or more traces, so the count of zero is checked on its own. The
    // traces are still those of the call above.
    EXPECT_EQ(traces_.Count("haptic"), 0u);
    PlayerSettings::SetDeveloperTools(true);

    StartNextRun();
    EXPECT_TRUE(PlayerSettings::DeveloperTools());
    EXPECT_EQ(PlayerSettings::MusicVolume(), 30);
    EXPECT_EQ(PlayerSettings::EffectsVolume(), 55);
    EXPECT_EQ(PlayerSettings::AimSensitivity(), 150);
    EXPECT_FALSE(PlayerSettings::Vibration());
    EXPECT_FLOAT_EQ(Group(AudioMix::kMusicGroup), 0.3f);
    EXPECT_FLOAT_EQ(Group(AudioMix::kEffectsGroup), 0.55f);
    EXPECT_FALSE(Ticks());

    PlayerSettings::SetVibration(true);
    EXPECT_TRUE(Ticks());
}

TEST_F(PlayerSettingsTest, SettersKeepEachValueInItsRange) {
    struct Case {
        void (*set)(int);
        int (*get)();
        // given goes to the setter and kept is what the getter must then return: 140 becomes 100
        // for a volume, and 10 becomes 50 for the sensitivity.
        int given, kept;
    };
    const Case cases[] = {
        {&PlayerSettings::SetMusicVolume, &PlayerSettings::MusicVolume, 140, 100},
        {&PlayerSettings::SetMusicVolume, &PlayerSettings::MusicVolume, -5, 0},
        {&PlayerSettings::SetEffectsVolume, &PlayerSettings::EffectsVolume, 101, 100},
        {&PlayerSettings::SetAimSensitivity, &PlayerSettings::AimSensitivity, 10, 50},
        {&PlayerSettings::SetAimSensitivity, &PlayerSettings::AimSensitivity, 900, 200},
    };
    for (const Case& c : cases) {
        c.set(c.given);
        EXPECT_EQ(c.get(), c.kept) << c.given;
    }
    // The loop ends with a sensitivity of 900 kept as 200. Had 900 itself been stored, the next
    // run would find it out of range and read the default of 100.
    StartNextRun();
    EXPECT_EQ(PlayerSettings::AimSensitivity(), 200);  // what was stored is the kept value
}

// A profile written by hand or by another build: each bad value is named in the log and read
// as the default, and the run goes on.
int VibrationAsInt() { return PlayerSettings::Vibration() ? 1 : 0; }
// Turns the bool into an int so that it fits the same read pointer as the volume getters.
int DeveloperToolsAsInt() { return PlayerSettings::DeveloperTools() ? 1 : 0; }

class BadStoredSettingTest : public PlayerSettingsTest, public ::testing::WithParamInterface<StoredSettingCase> {};

TEST_P(BadStoredSettingTest, IsLoggedAndReadAsTheDefault) {
    const StoredSettingCase& c = GetParam();
    // The value has to be in the store before the next run starts, and it gets there without the
    // setters, which would clamp it.
    c.Store();
    StartNextRun();
    EXPECT_EQ(c.read(), c.expected);
    EXPECT_TRUE(traces_.Contains("log", c.key)) << "the log does not name " << c.key;
}

// The bad volumes and sensitivities lie one step outside their ranges: 101 and -1 for 0 to 100, 49
// and 201 for 50 to 200. Text is refused even when it looks like a number, so "0" gives the
// default 100. A vibration of 2 gives 1 whether it counts as true or as bad, so the log check
// decides there; developer tools of 3 must give 0, so a nonzero number does not simply mean on.
INSTANTIATE_TEST_SUITE_P(
    Profiles, BadStoredSettingTest,
    ::testing::Values(StoredSettingCase{PlayerSettings::kMusicVolumeKey, 101, &PlayerSettings::MusicVolume, 80},
                      StoredSettingCase{PlayerSettings::kMusicVolumeKey, -1, &PlayerSettings::MusicVolume, 80},
                      StoredSettingCase{PlayerSettings::kEffectsVolumeKey, std::string("loud"), &PlayerSettings::EffectsVolume, 100},
                      StoredSettingCase{PlayerSettings::kEffectsVolumeKey, std::string("0"), &PlayerSettings::EffectsVolume, 100},
                      StoredSettingCase{PlayerSettings::kAimSensitivityKey, 49, &PlayerSettings::AimSensitivity, 100},
                      StoredSettingCase{PlayerSettings::kAimSensitivityKey, 201, &PlayerSettings::AimSensitivity, 100},
                      StoredSettingCase{PlayerSettings::kVibrationKey, 2, &VibrationAsInt, 1},
                      StoredSettingCase{PlayerSettings::kVibrationKey, std::string("off"), &VibrationAsInt, 1},
                      StoredSettingCase{PlayerSettings::kDeveloperToolsKey, 3, &DeveloperToolsAsInt, 0}));

// The edges of each range are good values, stored and read back without a word.
TEST_F(PlayerSettingsTest, ValuesAtTheEdgesOfTheirRangesAreReadAsStored) {
    // Written straight to Prefs, so that the check made on reading is tested and not the clamping
    // in the setters.
    engine::Prefs::SetInt(PlayerSettings::kMusicVolumeKey, 0);
    engine::Prefs::SetInt(PlayerSettings::kEffectsVolumeKey, 100);
    engine::Prefs::SetInt(PlayerSettings::kAimSensitivityKey, 50);
    engine::Prefs::SetInt(PlayerSettings::kVibrationKey, 0);
    StartNextRun();
    EXPECT_EQ(PlayerSettings::MusicVolume(), 0);
    EXPECT_EQ(PlayerSettings::EffectsVolume(), 100);
    EXPECT_EQ(PlayerSettings::AimSensitivity(), 50);
    EXPECT_FALSE(PlayerSettings::Vibration());
    // Comes after the getters, so a complaint logged while reading would be found too. A call to
    // Ticks before this line would clear the traces and leave nothing to find.
    EXPECT_FALSE(traces_.Contains("log", "Settings."));
}

TEST_F(PlayerSettingsTest, InspectableNamesReadAndSetThroughTheSettings) {
    EXPECT_EQ(engine::Inspector::Get("PlayerSettings.MusicVolume").value, std::optional<engine::InspectValue>(80));
    EXPECT_EQ(engine::Inspector::Get("PlayerSettings.Vibration").value, std::optional<engine::InspectValue>(true));

    EXPECT_EQ(engine::Inspector::Set("PlayerSettings.MusicVolume", 40), "");
    EXPECT_FLOAT_EQ(Group(AudioMix::kMusicGroup), 0.4f);
    EXPECT_EQ(engine::Inspector::Set("PlayerSettings.EffectsVolume", 20.0f), "");  // a whole float is a number too
    EXPECT_EQ(PlayerSettings::EffectsVolume(), 20);
    EXPECT_EQ(engine::Inspector::Set("PlayerSettings.AimSensitivity", 75), "");
    EXPECT_EQ(PlayerSettings::AimSensitivity(), 75);
    EXPECT_EQ(engine::Inspector::Set("PlayerSettings.Vibration", false), "");
    EXPECT_FALSE(Ticks());
}

TEST_F(PlayerSettingsTest, InspectableSetsRefuseValuesOutOfRangeOrOfTheWrongKind) {
    struct Case {
        const char* name;
        engine::InspectValue value;
        const char* reason;
    };
    // A value can be just out of range, not whole though inside the range (100.5), text made of
    // digits, or a number where a bool is due. SetMusicVolume would clamp 101 to 100; here it is
    // refused.
    const Case cases[] = {
        {"PlayerSettings.MusicVolume", 101, "takes a whole number from 0 to 100"},
        {"PlayerSettings.EffectsVolume", -1, "takes a whole number from 0 to 100"},
        {"PlayerSettings.AimSensitivity", 49, "takes a whole number from 50 to 200"},
        {"PlayerSettings.AimSensitivity", 100.5f, "takes a whole number from 50 to 200"},
        {"PlayerSettings.MusicVolume", std::string("50"), "takes a whole number"},
        {"PlayerSettings.Vibration", 1, "takes true or false"},
    };
    for (const Case& c : cases) {
        const std::string error = engine::Inspector::Set(c.name, c.value);
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    // The defaults still stand, so a refused set changes nothing. A clamped 101 would have left
    // the music at 100 instead of 80.
    EXPECT_EQ(PlayerSettings::MusicVolume(), 80);
    EXPECT_EQ(PlayerSettings::EffectsVolume(), 100);
    EXPECT_EQ(PlayerSettings::AimSensitivity(), 100);
    EXPECT_TRUE(PlayerSettings::Vibration());
}

// The store's shared-memory index found as a folder at start: SQLite reads the file, and every
// write to it fails.
TEST_F(PlayerSettingsTest, AChangeThatCannotBeSavedStillActsAndItsInspectableSetFails) {
    // The last value that reaches the disk, and the one the final run must find.
    PlayerSettings::SetMusicVolume(60);
    // Closing lets SQLite remove its own index file, which leaves the name free for the folder.
    engine::Prefs::Close();
    const std::string index = data_.File("prefs.sqlite-shm");
    std::filesystem::create_directory(index);
    StartNextRun();

    // The error reports the failed write, yet 10 is the value in use for the rest of this run.
    const std::string error = engine::Inspector::Set("PlayerSettings.MusicVolume", 10);
    EXPECT_NE(error.find("store: "), std::string::npos) << error;
    EXPECT_EQ(PlayerSettings::MusicVolume(), 10);
    EXPECT_FLOAT_EQ(Group(AudioMix::kMusicGroup), 0.1f);

    // With the folder gone the store opens normally again. It holds 60, as the 10 never reached
    // the file.
    engine::Prefs::Close();
    std::filesystem::remove(index);
    StartNextRun();
    EXPECT_EQ(PlayerSettings::MusicVolume(), 60);
}

}  // namespace
