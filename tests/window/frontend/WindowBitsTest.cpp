/*
 * Checks four small helpers of the window: frame timing, key naming, PNG files and the frame log.
 * The tests share no objects. Those for files each write into a temporary folder of their own and
 * read the result back, so both directions have to agree.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/render/PngImage.h"
#include "app/window/FrameClock.h"
#include "app/window/FrameLog.h"
#include "app/window/KeyNames.h"
#include "engine/input/KeyName.h"
#include "support/engine/TempDir.h"

namespace {

TEST(FrameClock, MeasuresFramesAndCapsAStall) {
    FrameClock clock;
    // There is no earlier tick to subtract from, so the clock answers with a fixed length rather
    // than 100 seconds.
    EXPECT_FLOAT_EQ(clock.Tick(100.0), FrameClock::kFirstFrameSeconds);
    EXPECT_NEAR(clock.Tick(100.016), 0.016f, 1e-5f);
    EXPECT_NEAR(clock.Tick(100.049), 0.033f, 1e-5f);
    // 103.0 - 100.049 is 2.951 seconds, which is cut to the cap.
    EXPECT_FLOAT_EQ(clock.Tick(103.0), FrameClock::kMaxFrameSeconds) << "a three-second stall";
    // The capped tick must still store 103.0 as the last time, or the stall would leak into this
    // frame.
    EXPECT_NEAR(clock.Tick(103.010), 0.010f, 1e-5f) << "the next frame is normal again";
    EXPECT_FLOAT_EQ(clock.Tick(102.0), 0) << "a clock going back gives no time";
}

namespace {

// 1 when the window names the key, failing the test when the engine does not know that name.
int CheckedName(SDL_Keycode code) {
    const std::string name = KeyNames::Of(code);
    // A key without a name counts as 0 and is no failure, so the loops can run over whole ranges
    // of codes.
    if (name.empty()) return 0;
    EXPECT_TRUE(engine::IsKeyName(name)) << name;
    return 1;
}

}  // namespace

TEST(KeyNames, KeysGoByTheNamesTheGameReads) {
    const std::pair<SDL_Keycode, const char*> keys[] = {
        {SDLK_1, "1"},           {SDLK_5, "5"},       {SDLK_q, "Q"},          {SDLK_f, "F"},
        {SDLK_t, "T"},           {SDLK_e, "E"},       {SDLK_r, "R"},          {SDLK_SPACE, "Space"},
        {SDLK_ESCAPE, "Escape"}, {SDLK_KP_3, "3"},    {SDLK_LSHIFT, "Left Shift"}, {SDLK_F2, "F2"},
        {SDLK_MENU, ""},
    };
    for (const auto& [code, name] : keys) EXPECT_EQ(KeyNames::Of(code), name) << name;
}

// A script's `key NAME` is checked against the engine's names: the window must not name a key
// in a way a script cannot.
TEST(KeyNames, EveryNameTheWindowGivesIsAKeyNameOfTheEngine) {
    int named = 0;
    // SDL gives printable keys their character as code; the others carry a high bit, hence a
    // second range.
    for (SDL_Keycode code = 0; code < 0x80; ++code) named += CheckedName(code);
    for (SDL_Keycode code = SDLK_CAPSLOCK; code <= SDLK_RGUI; ++code) named += CheckedName(code);
    // The sum is 73. An exact count catches a lost name, which CheckedName alone would pass over.
    EXPECT_EQ(named, 26 + 10 + 12 + 15 + 10);  // letters, digits, F keys, named keys, the keypad's digits
}

TEST(PngImage, WritesAndReadsBackEveryPixel) {
    const TempDir dir("sniper-png");
    PngImage image(3, 2);
    image.Set(0, 0, {255, 0, 0, 255});
    image.Set(2, 1, {10, 20, 30, 128});
    image.Set(5, 5, {1, 1, 1, 1});  // outside: ignored
    std::string error;
    ASSERT_TRUE(image.Write(dir.File("shot.png"), error)) << error;
    const auto read = PngImage::Read(dir.File("shot.png"), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->width(), 3);
    EXPECT_EQ(read->height(), 2);
    // Compares the whole buffer, so pixels never set must survive too.
    EXPECT_EQ(read->bytes(), image.bytes());
    EXPECT_EQ(read->At(9, 9), (PngImage::Pixel{0, 0, 0, 0}));
}

TEST(PngImage, AFileThatIsNotAPictureIsRefusedWithTheReason) {
    const TempDir dir("sniper-png");
    // The temporary stream closes at the end of this statement, so the text is on disk before Read
    // opens the file.
    std::ofstream(dir.File("bad.png")) << "not a picture";
    std::string error;
    EXPECT_FALSE(PngImage::Read(dir.File("bad.png"), error));
    EXPECT_NE(error.find("bad.png"), std::string::npos) << error;
    EXPECT_FALSE(PngImage::Read(dir.File("missing.png"), error));
    EXPECT_FALSE(PngImage(2, 2).Write(dir.File("no/such/folder/shot.png"), error));
}

TEST(FrameLog, WritesWhatTheBenchmarkReads) {
    const TempDir dir("sniper-frames");
    FrameLog log;
    log.FirstFrameShown();
    log.Frame(12.5);
    log.Frame(8);
    std::string error;
    ASSERT_TRUE(log.Write(dir.File("frames.txt"), error)) << error;
    std::ifstream in(dir.File("frames.txt"));
    std::string key;
    double value = 0;
    std::vector<double> frames;
    bool first = false, resident = false;
    while (in >> key >> value) {
        if (key == "frame_ms") frames.push_back(value);
        // Milliseconds are required: the same moment in seconds would be a thousand times smaller
        // and fail.
        first |= key == "first_frame_unix_ms" && value > 1.6e12;
        resident |= key == "rss_kb" && value > 0;
    }
    EXPECT_EQ(frames, (std::vector<double>{12.5, 8}));
    EXPECT_TRUE(first);
    EXPECT_TRUE(resident);
}

}  // namespace
