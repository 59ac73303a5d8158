/*
 * Checks the accessibility settings along the three ways a value can arrive: the setters, the
 * stored profile and the Inspector. Each way treats a bad number differently: a setter clamps it,
 * a stored one is logged and read as the default, and the Inspector refuses it with a reason. The
 * UI scale is a percentage that also has to reach RectTransform as a factor, so the tests compare
 * both sides. Settings and preferences are reached through static calls, so a new run is imitated
 * by reopening the store and applying the settings again.
 */
#include "game/data/AccessibilitySettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/RunState.h"
#include "support/game/GameWorldFixture.h"
#include "support/game/StoredSettingCase.h"
#include "uifw/RectTransform.h"

namespace {

// A running game whose profile can be closed and opened again, as the next run finds it.
class AccessibilitySettingsTest : public GameWorldFixture {
protected:
    // Opening the same file again means that only what reached the profile can carry over.
    // ApplyAll comes last because it puts the stored values into effect, and it needs the new
    // store in place to read them.
    void StartNextRun() {
        engine::Prefs::Close();
        engine::Prefs::Use(engine::KeyValueStore::Open(data_.File("prefs.sqlite")));
        engine::RunState::ResetAll();
        AccessibilitySettings::ApplyAll();
    }
};

TEST_F(AccessibilitySettingsTest, AFreshProfileHasTheDefaultsAndWritesNothing) {
    AccessibilitySettings::ApplyAll();
    EXPECT_EQ(AccessibilitySettings::UiScale(), 100);
    EXPECT_FALSE(AccessibilitySettings::ColourBlindPalette());
    EXPECT_FALSE(AccessibilitySettings::Captions());
    EXPECT_FALSE(AccessibilitySettings::ReducedMotion());
    EXPECT_FLOAT_EQ(uifw::RectTransform::PlayerScale(), 1);
    EXPECT_FLOAT_EQ(AccessibilitySettings::MotionScale(), 1);
    // Checked after ApplyAll and the getters have run, so that a default written by any of them
    // would show up here. A default is answered, not stored.
    for (const char* key : {AccessibilitySettings::kUiScaleKey, AccessibilitySettings::kColourBlindPaletteKey,
                            AccessibilitySettings::kCaptionsKey, AccessibilitySettings::kReducedMotionKey})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
}

TEST_F(AccessibilitySettingsTest, EachChangeActsAtOnceAndTheNextRunStartsFromIt) {
    AccessibilitySettings::SetUiScale(150);
    EXPECT_FLOAT_EQ(uifw::RectTransform::PlayerScale(), 1.5f);
    AccessibilitySettings::SetColourBlindPalette(true);
    AccessibilitySettings::SetCaptions(true);
    AccessibilitySettings::SetReducedMotion(true);
    // The motion scale is 1 until reduced motion is on, then drops to this constant.
    EXPECT_FLOAT_EQ(AccessibilitySettings::MotionScale(), AccessibilitySettings::kReducedSway);

    StartNextRun();
    EXPECT_EQ(AccessibilitySettings::UiScale(), 150);
    EXPECT_FLOAT_EQ(uifw::RectTransform::PlayerScale(), 1.5f);
    EXPECT_TRUE(AccessibilitySettings::ColourBlindPalette());
    EXPECT_TRUE(AccessibilitySettings::Captions());
    EXPECT_TRUE(AccessibilitySettings::ReducedMotion());

    AccessibilitySettings::SetUiScale(40);  // clamped into the range
    // The setter raises 40 to the lower limit of 80 and does not fall back to the default of 100,
    // as a stored value out of range does.
    EXPECT_EQ(AccessibilitySettings::UiScale(), 80);
    EXPECT_FLOAT_EQ(uifw::RectTransform::PlayerScale(), 0.8f);
}

// The whole UI grows with the setting at the reference window, and a narrow window keeps the
// layout's narrowest width: it grows the UI less.
TEST_F(AccessibilitySettingsTest, TheUiScaleGrowsTheLayoutAsFarAsTheWindowLeavesRoom) {
    AccessibilitySettings::SetUiScale(150);
    // At the reference window the factor is the setting itself, 1.5. A 1920 by 1080 window is 1.5
    // times as large, which gives 1.5 * 1.5 = 2.25.
    EXPECT_FLOAT_EQ(uifw::RectTransform::ScaleFor({1280, 720}), 1.5f);
    EXPECT_FLOAT_EQ(uifw::RectTransform::ScaleFor({1920, 1080}), 2.25f);
    const float upright = uifw::RectTransform::ScaleFor({700, 1000});
    // Here the width sets the limit: at this factor the 700 pixels hold exactly the narrowest
    // width the layout allows, so 150 percent is not reached in full.
    EXPECT_FLOAT_EQ(upright, 700 / uifw::RectTransform::kNarrowestWidth);
    AccessibilitySettings::SetUiScale(100);
    // At 100 percent the same window gets a smaller factor, so the setting still has some effect
    // there even though it is cut short.
    EXPECT_LT(uifw::RectTransform::ScaleFor({700, 1000}), upright);
    AccessibilitySettings::SetUiScale(80);
    EXPECT_FLOAT_EQ(uifw::RectTransform::ScaleFor({1280, 720}), 0.8f);
}

// A profile written by hand or by another build: each bad value is named in the log and read
// as the default, and the run goes on.
int PaletteAsInt() { return AccessibilitySettings::ColourBlindPalette() ? 1 : 0; }
// One table reads all the settings through the same kind of function, so the switches are wrapped
// to give 1 or 0 beside the numeric UiScale.
int CaptionsAsInt() { return AccessibilitySettings::Captions() ? 1 : 0; }
int ReducedMotionAsInt() { return AccessibilitySettings::ReducedMotion() ? 1 : 0; }

class BadStoredAccessibilityTest : public AccessibilitySettingsTest,
                                   public ::testing::WithParamInterface<StoredSettingCase> {};

TEST_P(BadStoredAccessibilityTest, IsLoggedAndReadAsTheDefault) {
    const StoredSettingCase& c = GetParam();
    // The bad value has to be in the profile before the next run starts, since it is on starting
    // that the run must cope with it.
    c.Store();
    StartNextRun();
    EXPECT_EQ(c.read(), c.expected);
    EXPECT_TRUE(traces_.Contains("log", std::string("\"") + c.key + "\" holds")) << "the log does not name " << c.key;
    // The applied scale must agree with the value reported: a stored 79 gives 100 and a factor of
    // 1, not 0.79.
    EXPECT_FLOAT_EQ(uifw::RectTransform::PlayerScale(), static_cast<float>(AccessibilitySettings::UiScale()) / 100);
}

// 79 and 151 lie just outside the range of 80 to 150. The switches get 2 and -1 to show that a
// nonzero number does not simply count as on.
INSTANTIATE_TEST_SUITE_P(
    Profiles, BadStoredAccessibilityTest,
    ::testing::Values(
        StoredSettingCase{AccessibilitySettings::kUiScaleKey, 79, &AccessibilitySettings::UiScale, 100},
        StoredSettingCase{AccessibilitySettings::kUiScaleKey, 151, &AccessibilitySettings::UiScale, 100},
        StoredSettingCase{AccessibilitySettings::kUiScaleKey, std::string("huge"), &AccessibilitySettings::UiScale, 100},
        StoredSettingCase{AccessibilitySettings::kColourBlindPaletteKey, 2, &PaletteAsInt, 0},
        StoredSettingCase{AccessibilitySettings::kCaptionsKey, std::string("on"), &CaptionsAsInt, 0},
        StoredSettingCase{AccessibilitySettings::kReducedMotionKey, -1, &ReducedMotionAsInt, 0}));

// Set returns an empty string when it accepts a value and the reason when it does not.
TEST_F(AccessibilitySettingsTest, InspectableSetsActAndRefuseValuesOutOfRangeOrOfTheWrongKind) {
    EXPECT_EQ(engine::Inspector::Set("AccessibilitySettings.UiScale", 120), "");
    EXPECT_FLOAT_EQ(uifw::RectTransform::PlayerScale(), 1.2f);
    EXPECT_EQ(engine::Inspector::Set("AccessibilitySettings.Captions", true), "");
    EXPECT_EQ(engine::Inspector::Get("AccessibilitySettings.Captions").value, std::optional<engine::InspectValue>(true));
    struct Case {
        const char* name;
        engine::InspectValue value;
        const char* reason;
    };
    // Kinds are not converted: a switch takes true but refuses the number 1.
    const Case cases[] = {
        {"AccessibilitySettings.UiScale", 151, "takes a whole number from 80 to 150"},
        {"AccessibilitySettings.UiScale", 79, "takes a whole number from 80 to 150"},
        {"AccessibilitySettings.ColourBlindPalette", 1, "takes true or false"},
        {"AccessibilitySettings.ReducedMotion", std::string("yes"), "takes true or false"},
    };
    for (const Case& c : cases) {
        const std::string error = engine::Inspector::Set(c.name, c.value);
        // Only the reason is looked for, so the message may say more around it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    // The accepted 120 is still in force after the refusals of 151 and 79, and the refused
    // switches are still off.
    EXPECT_EQ(AccessibilitySettings::UiScale(), 120);
    EXPECT_FALSE(AccessibilitySettings::ColourBlindPalette());
    EXPECT_FALSE(AccessibilitySettings::ReducedMotion());
}

}  // namespace
