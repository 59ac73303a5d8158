/*
 * Runs the range in a real game window from short scripts, takes PNG pictures and checks them by
 * counting pixels of expected colours. A second copy of the scene, loaded in the fixture without a
 * window, supplies the places and colours to look for, so a test reads its layout or content from
 * there and its picture from the window. Text is found by comparing two pictures, one with the
 * words blanked. The rest is judged by colour counts, sampled points and the mean column of a
 * colour. Colours match within a tolerance, and Take keeps the run's output for tests that check
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "GameWindow.h"
#include "app/render/ScopeOverlay.h"
#include "uifw/layout/UiLayout.h"
#include "engine/core/GameObject.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/widgets/Text.h"

namespace {

using Pixel = PngImage::Pixel;

// Sums the three channel distances, 0 to 765, and ignores alpha. {10,20,30} against {20,20,25}
// gives 10 + 0 + 5 = 15.
int Difference(Pixel a, Pixel b) { return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]); }
// The limit is on the sum: {9,9,9} adds up to 27 and is black, {10,10,10} adds up to 30 and is
// not.
bool IsBlack(Pixel p) { return p[0] + p[1] + p[2] < 30; }
int Brightness(Pixel p) { return p[0] + p[1] + p[2]; }
// Compared with a strict greater-than, so a shift of 16 in each channel (48) is still the same
// picture and 17 in each (51) is not.
constexpr int kVisibleDifference = 48;

// Pixels that differ visibly between two pictures of one size, within a rectangle (top-left
// origin) or everywhere.
int DifferingPixels(const PngImage& a, const PngImage& b, int left, int top, int right, int bottom) {
    // The right and bottom edges are exclusive, and the rectangle is clamped to the first picture
    // only, so the second must be at least as large. A rectangle wholly outside counts 0.
    int differing = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, a.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, a.width()); ++x)
            differing += Difference(a.At(x, y), b.At(x, y)) > kVisibleDifference;
    return differing;
}

// The middle of the pixels like that colour, across; none when there are none.
std::optional<float> MiddleAcrossOf(const PngImage& image, Pixel colour, int tolerance) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Difference(image.At(x, y), colour) < tolerance) {
                sum += x;
                ++count;
            }
    // Without this an absent colour would divide by zero; callers can tell "not in the picture"
    // from column 0.
    if (count == 0) return std::nullopt;
    return static_cast<float>(sum / count);
}

// Counts over the whole picture with a strict limit: at tolerance 40 a difference of 39 counts and
// 40 does not.
int PixelsLike(const PngImage& image, Pixel colour, int tolerance) {
    int like = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) like += Difference(image.At(x, y), colour) < tolerance;
    return like;
}

Pixel ColourOf(const engine::Color& c) {
    // Clamping comes before the cast because a channel above 1 would not fit a byte; 0.5 becomes
    // 127.5 and rounds to 128.
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // Alpha is set opaque whatever the colour's own alpha is; the comparisons here ignore it.
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// Puts a backslash before quotes and backslashes, so that an object path can stand between quotes
// in a script: a"b becomes a\"b.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// The space after arms_sniper_01 belongs to the object's name, and the path does not match without
// it. The closing expect checks that the scope is open before a picture is taken, so a slow raise
// shows up as a script error and not as a puzzling pixel count.
constexpr const char* kAim =
    "frames 10\n"
    "pointer down 640 360\n"
    "wait 1.5\n"
    "expect \"Range/arms_sniper_01 :BoltActionSniperRifle.isLookingScope\" == true\n";

// The range as the player sees it, loaded here without a window: where its UI lands and what
// its content looks like.
class ScreenshotTest : public GameWorldFixture {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so where no window can be opened the scene is not loaded
        // either.
        if (const auto reason = GameWindow::Unavailable()) GTEST_SKIP() << reason->c_str();
        Load("Range");
    }

    PngImage Take(const GameWindow::Shot& shot) {
        std::string output;
        auto image = window.Take(shot, output);
        if (!image) ADD_FAILURE() << output;
        lastOutput = output;
        return image ? std::move(*image) : PngImage(shot.width, shot.height);
    }

    // The UI texts that stay as they are set, with where they land: a read-out that the game
    // writes every frame would not stay blank when the script blanks it.
    std::vector<uifw::UiElement> SteadyTexts(engine::Vector2 screen) {
        // The element is kept as laid out with its words still in it, because its rectangle says
        // where the text is to be looked for later. Texts already empty are left out: they draw
        // nothing to find.
        std::vector<std::pair<uifw::UiElement, std::string>> blanked;
        for (const uifw::UiElement& element : uifw::UiLayout::Collect(screen))
            if (auto* text = element.object->GetComponent<uifw::Text>(); text && !text->text.empty()) {
                blanked.emplace_back(element, text->text);
                text->text.clear();
            }
        // Gives the game 30 frames to write its read-outs again; a text that is still empty
        // afterwards is one nobody refreshes.
        Frames(30);
        std::vector<uifw::UiElement> steady;
        for (auto& [element, said] : blanked) {
            auto* text = element.object->GetComponent<uifw::Text>();
            if (text->text.empty()) steady.push_back(element);
            // Every blanked text gets its words back, steady or not, so the next window size
            // starts from the same scene.
            text->text = said;
        }
        return steady;
    }

    // The colour of the bullet's slug, as its template gives it.
    Pixel SlugColour() {
        std::string error;
        const engine::Template* bullet = world_->content().FindTemplate("Bullet", error);
        if (!bullet) ADD_FAILURE() << error;
        // Each call puts another copy of the bullet into the fixture's world, which the window
        // does not show. A null at any step of the chain runs through to the one check on the
        // renderer.
        const engine::GameObject* copy = bullet ? engine::Instantiate(*bullet) : nullptr;
        const engine::Transform* slug = copy ? copy->transform().Find("Slug") : nullptr;
        const auto* renderer = slug ? slug->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
        if (!renderer) ADD_FAILURE() << "the bullet has no slug to see";
        return renderer ? ColourOf(renderer->EffectiveColor()) : Pixel{};
    }

    // Built anew for each test, as a fixture member; each Take starts from its own script.
    GameWindow window{ContentDirectory()};
    std::string lastOutput;
};

TEST_F(ScreenshotTest, TheHudTextIsDrawnWhereItsLayoutPutsItAtAnyWindowSize) {
    for (const engine::Vector2 size : {engine::Vector2{1280, 720}, engine::Vector2{960, 640}}) {
        const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
        const std::vector<uifw::UiElement> texts = SteadyTexts(size);
        ASSERT_FALSE(texts.empty()) << "the range has no HUD text on a RectTransform";
        std::string blank;
        for (const uifw::UiElement& text : texts)
            blank += "set \"" + Escaped(text.object->Path()) + ":Text.text\" \"\"\n";
        const PngImage shown = Take({.script = "", .frames = 30, .width = width, .height = height});
        const PngImage hidden = Take({.script = blank, .frames = 30, .width = width, .height = height});
        ASSERT_EQ(shown.width(), width);
        int inside = 0;
        for (const uifw::UiElement& text : texts) {
            const engine::Rect& r = text.rect;
            // Layout rectangles count y up from the bottom and pictures count down from the top.
            // In a window 720 high, a text at y 600 with height 40 starts at row 720 - 640 = 80.
            const int top = height - static_cast<int>(r.y + r.height);
            const int drawn = DifferingPixels(shown, hidden, static_cast<int>(r.x), top, static_cast<int>(r.x + r.width),
                                              top + static_cast<int>(r.height));
            EXPECT_GE(drawn, 20) << text.object->Path() << " shows no text at " << width << "x" << height;
            inside += drawn;
        }
        // Everything else is the same picture: what differs is the text.
        const int everywhere = DifferingPixels(shown, hidden, 0, 0, width, height);
        // Allows half a percent of the picture to differ outside the texts: 4608 pixels at
        // 1280x720, 3072 at 960x640.
        EXPECT_LE(everywhere - inside, width * height / 200) << width << "x" << height;
    }
}

TEST_F(ScreenshotTest, TheScopeIsARoundMagnifiedPictureWithAMilDotReticle) {
    // Both pictures get the same narrow scope camera, so the raised scope is the only difference
    // between them.
    const std::string narrow = "set \"Range/arms_sniper_01 /Rifle/ScopeCamera:Camera.fieldOfView\" 4\n";
    const PngImage before = Take({.script = narrow});
    const PngImage scope = Take({.script = narrow + kAim, .frames = 1});
    const int w = scope.width(), h = scope.height();
    const float radius = ScopeOverlay::RadiusFor({static_cast<float>(w), static_cast<float>(h)});
    const int cx = w / 2, cy = h / 2;

    for (const auto& [x, y] : {std::pair{3, 3}, {w - 4, 3}, {3, h - 4}, {w - 4, h - 4}})
        EXPECT_TRUE(IsBlack(scope.At(x, y))) << "the screen around the scope is black at " << x << "," << y;
    for (int step = 0; step < 8; ++step) {
        // Eight directions 45 degrees apart, turned by about 17 degrees. The sine is subtracted
        // below because picture rows grow downward.
        const float angle = static_cast<float>(step) * 0.785398f + 0.3f;  // off the reticle's arms
        const auto at = [&](float r) {
            return scope.At(cx + static_cast<int>(std::cos(angle) * r), cy - static_cast<int>(std::sin(angle) * r));
        };
        EXPECT_FALSE(IsBlack(at(radius * 0.7f))) << "inside the circle, direction " << step;
        EXPECT_TRUE(IsBlack(at(radius * 1.06f))) << "outside the circle, direction " << step;
    }
    // The crosshair: heavy posts toward the rim, a fine line toward the centre.
    for (const float out : {0.7f, 0.85f}) {
        EXPECT_TRUE(IsBlack(scope.At(cx + static_cast<int>(radius * out), cy))) << "post at " << out;
        EXPECT_TRUE(IsBlack(scope.At(cx, cy + static_cast<int>(radius * out)))) << "post at " << out;
    }
    for (const float out : {0.15f, 0.3f, 0.45f}) {
        const int x = cx - static_cast<int>(radius * out);
        // The line is compared with the scenery 6 pixels above and below it, not with a fixed
        // darkness: if those average 400, the line must be under 340.
        EXPECT_LT(Brightness(scope.At(x, cy)) + 60, (Brightness(scope.At(x, cy - 6)) + Brightness(scope.At(x, cy + 6))) / 2)
            << "the fine line at " << out;
    }
    // Magnified: the bullseye of the 50 m target, a few pixels to the eye, fills the middle.
    const auto* bullseye = At("Range/Targets/Target 50m/Body/Rings/10").GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(bullseye, nullptr);
    const Pixel gold = ColourOf(bullseye->color);
    // Gold is counted over the whole picture, so a few stray pixels are allowed before the raise,
    // and ten times as many are required through the scope.
    EXPECT_LT(PixelsLike(before, gold, 40), 60);
    EXPECT_GT(PixelsLike(scope, gold, 40), 600);
}

// The aim follows the finger: a drag of 100 pixels to the right turns the view right by the
// angle those pixels span of the scope's picture, so the picture moves 100 pixels past the
// crosshair, within a quarter.
TEST_F(ScreenshotTest, ADragWithTheScopeOpenMovesThePictureAsFarAsTheFinger) {
    const std::string raise = "frames 10\npointer down 640 360\ntouch began 0 640 360\nwait 1.5\n";
    std::string drag;
    // Five moves, 660 to 740, one frame each, end 100 pixels right of the press at 640. The
    // pointer and the touch are moved together so that both inputs agree.
    for (int x = 660; x <= 740; x += 20) {
        drag += "pointer move " + std::to_string(x) + " 360\n";
        drag += "touch moved 0 " + std::to_string(x) + " 360\nframes 1\n";
    }
    drag += "wait 0.5\n";
    const PngImage held = Take({.script = raise + "wait 0.5\n", .frames = 1});
    const PngImage dragged = Take({.script = raise + drag, .frames = 1});
    const auto* bullseye = At("Range/Targets/Target 50m/Body/Rings/10").GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(bullseye, nullptr);
    const Pixel gold = ColourOf(bullseye->color);
    const auto before = MiddleAcrossOf(held, gold, 40), after = MiddleAcrossOf(dragged, gold, 40);
    ASSERT_TRUE(before && after) << "the 50 m bullseye is not in the scope";
    // Turning right carries the picture left, so the earlier column is the larger one; a
    // difference from 75 to 125 passes.
    EXPECT_NEAR(*before - *after, 100, 25) << "the bullseye moved from " << *before << " to " << *after;
}

TEST_F(ScreenshotTest, TheBulletsCameraIsTheViewDuringTheFlight) {
    const PngImage view = Take({});
    const PngImage flight = Take({.script = std::string(kAim) + "pointer up 640 360\nwait 0.6\n", .frames = 1});
    const int w = flight.width(), h = flight.height();
    int blackCorners = 0;
    for (const auto& [x, y] : {std::pair{3, 3}, {w - 4, 3}, {3, h - 4}, {w - 4, h - 4}}) blackCorners += IsBlack(flight.At(x, y));
    EXPECT_EQ(blackCorners, 0) << "the scope is closed during the flight";
    EXPECT_GT(DifferingPixels(view, flight, 0, 0, w, h), w * h / 20) << "not the player's view";
    // The bullet's camera rides behind the bullet: the slug is in the picture, large.
    const PngImage* pictures[] = {&view, &flight};
    int slugPixels[2] = {};
    // The plain view may hold pixels of the slug's colour already, so they are subtracted and only
    // the gain counts.
    for (int i = 0; i < 2; ++i) slugPixels[i] = PixelsLike(*pictures[i], SlugColour(), 70);
    EXPECT_GT(slugPixels[1] - slugPixels[0], 150);
}

// The same script means the same run in the window and headless: no range loaded beforehand.
TEST_F(ScreenshotTest, AScriptInTheWindowStartsOnTheMenuAlone) {
    std::string output;
    // The failure is the expected result here, so this calls the window directly; the fixture's
    // Take would report it as a test failure.
    EXPECT_FALSE(window.Take({.script = "get BulletDemo.DV\n", .onRange = false}, output));
    EXPECT_NE(output.find(":1: cannot read BulletDemo.DV: no BulletDemo is loaded"), std::string::npos) << output;
}

TEST_F(ScreenshotTest, TheDesktopContextDrawsTheSamePicture) {
    const PngImage es = Take({});
    // Checked before the second Take, which overwrites lastOutput.
    EXPECT_NE(lastOutput.find("OpenGL ES"), std::string::npos) << lastOutput;
    const PngImage desktop = Take({.desktopGl = true});
    EXPECT_NE(lastOutput.find("Core Profile"), std::string::npos) << lastOutput;
    EXPECT_LE(DifferingPixels(es, desktop, 0, 0, es.width(), es.height()), es.width() * es.height() / 200);
}

}  // namespace
