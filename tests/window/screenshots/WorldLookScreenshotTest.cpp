// The world as the window draws it from the generated models, under each environment's light:
// the first-person rifle and arms, the rival, the arsenal's rifle, the far range hazed, the
// dusk sky warm and the overcast one grey.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "UiScreenshotTest.h"

namespace {

// A region of a shot in pixels, from the top left.
struct Region {
    int x, y, width, height;
};

struct MeanColour {
    double r = 0, g = 0, b = 0;
    double Luminance() const { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }
    double Saturation() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

MeanColour MeanOf(const PngImage& image, Region region) {
    MeanColour mean;
    int count = 0;
    for (int y = region.y; y < region.y + region.height; ++y)
        for (int x = region.x; x < region.x + region.width; ++x) {
            const auto pixel = image.At(x, y);
            mean.r += pixel[0];
            mean.g += pixel[1];
            mean.b += pixel[2];
            ++count;
        }
    mean.r /= count;
    mean.g /= count;
    mean.b /= count;
    return mean;
}

// How many colours a region holds, each channel in steps of 16: a textured model holds many, a
// flat-lit shape a few.
std::size_t ColoursIn(const PngImage& image, Region region) {
    std::set<int> colours;
    for (int y = region.y; y < region.y + region.height; ++y)
        for (int x = region.x; x < region.x + region.width; ++x) {
            const auto pixel = image.At(x, y);
            colours.insert((pixel[0] / 16) << 8 | (pixel[1] / 16) << 4 | (pixel[2] / 16));
        }
    return colours.size();
}

std::string StartLevel(int level) {
    const std::string number = std::to_string(level);
    return std::string("key Escape\nwait 0.5\nset PveRecordManager.record[") + number + "].Status 1\n" +
           "call PopupHub.Open \"PVE - Level Selection\"\nwait 1\n" + "press \"Main Menu/Popups/PVE - Level Selection/Levels/Content/Level " +
           number + "\"\nwait 1\npress \"Main Menu/Popups/PVE - Level Info/Start\"\nwait 3\n";
}

// The range's ground near the shooter's feet, left of the rifle; its sky at the horizon.
constexpr Region kNearGround{0, 620, 400, 100};
constexpr Region kHorizonSky{0, 320, 300, 30};

class WorldLookScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override { OpenScene("Range"); }

    PngImage Shot(const std::string& script, bool onRange, int frames = 10) {
        std::string output;
        auto shot = window.Take({.script = script, .onRange = onRange, .frames = frames}, output);
        EXPECT_TRUE(shot) << output;
        return shot ? std::move(*shot) : PngImage(1, 1);
    }
};

// At rest the rifle is the generated one, held by the textured arms; raised, the scope shows the
// world magnified inside the lens's dark edge.
TEST_F(WorldLookScreenshotTest, TheFirstPersonRifleAtRestAndRaised) {
    const PngImage rest = Shot("wait 2\n", true);
    EXPECT_GT(ColoursIn(rest, {600, 580, 160, 120}), 20u) << "no textured sleeve where the left arm holds the rifle";
    EXPECT_GT(ColoursIn(rest, {760, 420, 240, 180}), 25u) << "no shaded rifle and scope";
    EXPECT_LT(MeanOf(rest, {760, 420, 240, 180}).Luminance(), MeanOf(rest, kNearGround).Luminance()) << "the rifle is not there";

    const PngImage raised = Shot("wait 1.2\npointer down 640 300\nwait 2\n", true);
    EXPECT_LT(MeanOf(raised, {0, 600, 120, 120}).Luminance(), 10) << "no lens edge in the corner";
    EXPECT_GT(MeanOf(raised, {560, 300, 160, 120}).Luminance(), 100) << "the world is not seen through the scope";
}

// The same far level with its haze and with the sky cleared: the haze lifts the far target's
// surround toward the sky's colour and leaves the ground at the shooter's feet as it was.
TEST_F(WorldLookScreenshotTest, HazeBrightensTheFarTargetsSurroundOnly) {
    const PngImage hazed = Shot(StartLevel(33), false);
    const PngImage cleared = Shot(StartLevel(33) + "set \"Level - 33/Ground:Environment.weather\" 0\nframes 2\n", false);
    constexpr Region kFarSurround{560, 330, 160, 50};
    EXPECT_GT(MeanOf(hazed, kFarSurround).Luminance(), MeanOf(cleared, kFarSurround).Luminance() + 8);
    EXPECT_NEAR(MeanOf(hazed, kNearGround).Luminance(), MeanOf(cleared, kNearGround).Luminance(), 3);
}

// A near level in the morning, a far one at a hazy noon and a duel at a hazy dusk: each sky and
// light is its own.
TEST_F(WorldLookScreenshotTest, ANearLevelAFarLevelAndADuelEachInItsEnvironment) {
    const PngImage near = Shot(StartLevel(1), false);
    const PngImage far = Shot(StartLevel(33), false);
    const PngImage duel =
        Shot("key Escape\nwait 0.5\nset RoomManager.CurrentRoomSetting.id 3\nseed 1\nsend \"Go To PVP\"\nframes 10\nwait 3\n", false);
    const MeanColour morning = MeanOf(near, kHorizonSky), noon = MeanOf(far, kHorizonSky), dusk = MeanOf(duel, kHorizonSky);
    EXPECT_GT(dusk.r, dusk.b + 30) << "the dusk horizon is not warm";
    EXPECT_GT(noon.b, noon.r + 8) << "the noon horizon is not blue";
    EXPECT_GT(morning.r - morning.b, noon.r - noon.b + 10) << "the morning is no warmer than noon";
    EXPECT_LT(MeanOf(duel, kNearGround).Luminance(), MeanOf(far, kNearGround).Luminance() - 20) << "dusk is as bright as noon";
}

// The rival marksman seen from behind the player's shoulder, and the arsenal's rifle, are
// textured models, not flat-lit shapes.
TEST_F(WorldLookScreenshotTest, TheRivalAndTheArsenalsRifleAreTexturedModels) {
    const PngImage duel =
        Shot("key Escape\nwait 0.5\nset RoomManager.CurrentRoomSetting.id 1\nseed 1\nsend \"Go To PVP\"\nframes 10\nwait 3\n", false);
    EXPECT_GT(ColoursIn(duel, {300, 260, 260, 440}), 30u);
    const PngImage arsenal = Shot("key Escape\nwait 0.5\npress \"Main Menu/Canvas/TabBar/Arsenal Tab\"\nwait 2\n", false);
    EXPECT_GT(ColoursIn(arsenal, {700, 260, 140, 170}), 15u);
}

// On High the sun casts shadows over the shooter's ground: the duel lane and the trees by it, in
// the player's turn, against the same moment on Low, which has none.
// What High darkens is shadow, darker than the lit ground about it.
TEST_F(WorldLookScreenshotTest, OnHighTheSunsShadowsDarkenTheGroundNearTheTrees) {
    const std::string duel = "key Escape\nwait 0.5\nset RoomManager.CurrentRoomSetting.id 1\nseed 1\nsend \"Go To PVP\"\nframes 10\nwait 3\n";
    const PngImage high = Shot(duel, false);
    const PngImage low = Shot("set RenderQuality.High false\n" + duel, false);
    constexpr Region kGround{0, 370, 700, 200};  // left of the rifle
    int shadowed = 0;
    double shadowLight = 0, litLight = 0;
    int lit = 0;
    for (int y = kGround.y; y < kGround.y + kGround.height; ++y)
        for (int x = kGround.x; x < kGround.x + kGround.width; ++x) {
            const auto luminance = [&](const PngImage& image) { return MeanOf(image, {x, y, 1, 1}).Luminance(); };
            const double withShadows = luminance(high), without = luminance(low);
            if (without - withShadows > 25) {
                ++shadowed;
                shadowLight += withShadows;
            } else if (std::abs(without - withShadows) < 5) {
                ++lit;
                litLight += withShadows;
            }
        }
    ASSERT_GT(shadowed, 100) << "no shadows on High";  // seen low across the lane, they are thin
    ASSERT_GT(lit, 0);
    EXPECT_LT(shadowLight / shadowed, litLight / lit - 20) << "the shadows are no darker than the lit ground";
}

}  // namespace
