#include <gtest/gtest.h>

#include <string>

#include "UiScreenshotTest.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"

namespace {

using Pixel = PngImage::Pixel;

// The gear's steel, as the picture generator paints it (seen under the popup's dim).
constexpr Pixel kGearSteel{200, 205, 212, 255};
// A slider's handle, and the popup's card over the menu's backdrop.
constexpr Pixel kHandle{247, 247, 247, 255};
constexpr Pixel kCard{24, 26, 31, 255};
// The gold of a slider's filled part and of a toggle that is on, over the card.
constexpr Pixel kFillOnCard{227, 180, 65, 255};

constexpr const char* kGear = "Main Menu/Canvas/TopBar/Settings Button";
constexpr const char* kPopup = "Main Menu/Popups/Settings";

// The settings popup opened from the gear of the menu's top bar, over a profile with settings
// of its own.
class SettingsScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override {
        OpenScene("Main Menu");
        if (IsSkipped()) return;
        popup = uifw::PopupCatalogue::Get("Settings");
        ASSERT_NE(popup, nullptr) << "no Settings in the catalogue";
        popup->Show();
        Frames(30);
    }

    // A small square on the slider's track at `fraction` of its length.
    engine::Rect OnTrack(const std::string& slider, float fraction) {
        const engine::Rect rect = RectOf(std::string(kPopup) + "/" + slider, kScreen);
        return {rect.x + rect.width * fraction - 5, rect.y + rect.height / 2 - 5, 10, 10};
    }

    uifw::Popup* popup = nullptr;

    // A fresh profile's tutorial card is put away first.
    static constexpr const char* kScript =
        "key Escape\nwait 0.5\n"
        "set PlayerSettings.MusicVolume 30\nset PlayerSettings.Vibration false\n"
        "press \"Main Menu/Canvas/TopBar/Settings Button\"\n";
};

TEST_F(SettingsScreenshotTest, TheGearOpensThePopupWithTheStoredValuesOnItsWidgets) {
    const engine::Rect gear = RectOf(kGear, kScreen);
    const engine::Rect card = RectOf(kPopup, kScreen);
    const engine::Rect toggle = RectOf(std::string(kPopup) + "/Vibration", kScreen);
    const engine::Rect musicAt30 = OnTrack("Music", 0.3f);
    const engine::Rect musicAt80 = OnTrack("Music", 0.8f);  // where a fresh profile's handle would be
    const engine::Rect aimAtThird = OnTrack("Aim", 1.0f / 3);  // 100 % on a 50..200 track
    std::string output;
    const auto shot = window.Take({.script = kScript, .onRange = false, .frames = 30}, output);
    ASSERT_TRUE(shot) << output;

    EXPECT_GT(PixelsLike(*shot, DimmedBy(kGearSteel, *popup), gear), static_cast<int>(gear.width * gear.height * 0.25f))
        << "no gear on the top bar, dimmed under the popup";
    for (const engine::Rect corner : {engine::Rect{card.x + 4, card.y + 4, 8, 8},
                                      engine::Rect{card.x + card.width - 12, card.y + card.height - 12, 8, 8}})
        EXPECT_GT(PixelsLike(*shot, kCard, corner), 50) << "no card at its corner";
    EXPECT_GT(PixelsLike(*shot, kHandle, musicAt30), 80) << "the music handle is not at the stored 30";
    EXPECT_EQ(PixelsLike(*shot, kHandle, musicAt80), 0) << "a music handle at the default";
    EXPECT_GT(PixelsLike(*shot, kHandle, aimAtThird), 80) << "the aim handle is not at 100 %";
    const engine::Rect toggleMiddle{toggle.x + toggle.width / 2 - 5, toggle.y + toggle.height / 2 - 5, 10, 10};
    EXPECT_EQ(PixelsLike(*shot, kFillOnCard, toggleMiddle), 0) << "vibration is drawn on though it is off";
}

}  // namespace
