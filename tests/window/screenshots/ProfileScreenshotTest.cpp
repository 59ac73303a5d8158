#include <gtest/gtest.h>

#include <string>

#include "UiScreenshotTest.h"
#include "engine/core/GameObject.h"
#include "game/data/ReadCSV.h"
#include "uifw/widgets/ScrollList.h"

namespace {

using Pixel = PngImage::Pixel;

constexpr const char* kRows = "Main Menu/Canvas/Profile/History/Rows/";
constexpr const char* kOpenProfile = "press \"Main Menu/Canvas/TabBar/Profile Tab\"\nwait 0.5\n";
constexpr Pixel kWinYellow{255, 235, 4, 255};

// Twenty duels in the history file, as the game writes it: the oldest won, the newest lost.
std::string TwentyDuels() {
    std::string file = "\xEF\xBB\xBF日期,对手名称,比分,胜负状态\n";
    for (int i = 0; i < 20; ++i) file += "2026:12:" + std::to_string(i + 1) + ",Rival " + std::to_string(i) + (i < 10 ? ",50:40,Win\n" : ",30:40,Fail\n");
    return file;
}

// The profile page with a full battle history.
class ProfileScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override {
        OpenScene("Main Menu");
        ReadCSV::historyList.clear();
        for (int i = 0; i < 20; ++i) ReadCSV::historyList.push_back({"2026:12:1", "Rival", "50:40", i < 10});
        At("Main Menu/Canvas/Home").SetActive(false);
        At("Main Menu/Canvas/Profile").SetActive(true);
        Frames(2);
    }
    std::optional<PngImage> Take(const std::string& script, std::string& output) {
        return window.Take({.script = std::string(kCloseTutorial) + kOpenProfile + script, .onRange = false, .frames = 10,
                            .dataFiles = {{"HistoryConfig.csv", TwentyDuels()}}},
                           output);
    }
    int White(const PngImage& shot, const std::string& path) { return PixelsLike(shot, kWhite, RectOf(path, kScreen)); }
};

// The first rows show their words in the list; the rows past its end are cut off by it, and the
// experience bar has its numbers.
TEST_F(ProfileScreenshotTest, TheHistoryShowsItsRowsInAListThatEndsAtThePage) {
    std::string output;
    const auto shot = Take("", output);
    ASSERT_TRUE(shot) << output;
    EXPECT_GT(White(*shot, std::string(kRows) + "Row 1/Name"), 40) << "the first row has no rival";
    EXPECT_GT(White(*shot, std::string(kRows) + "Row 1/Score"), 40) << "the first row has no score";
    EXPECT_GT(PixelsLike(*shot, kWinYellow, RectOf(std::string(kRows) + "Row 1/isWin", kScreen)), 20) << "no Win";
    EXPECT_GT(White(*shot, "Main Menu/Canvas/Profile/Experience/Numbers"), 20) << "the bar has no numbers";
    // Below the list there is no row: nothing white between it and the tab bar.
    const engine::Rect list = RectOf("Main Menu/Canvas/Profile/History", kScreen);
    const engine::Rect tabs = RectOf("Main Menu/Canvas/TabBar", kScreen);
    EXPECT_EQ(PixelsLike(*shot, kWhite, {list.x, tabs.y + tabs.height + 2, list.width, list.y - tabs.y - tabs.height - 4}), 0)
        << "rows are drawn past the list";
}

// Scrolled to its end, the list shows the last, lost duel.
TEST_F(ProfileScreenshotTest, TheHistoryScrollsToItsLastRow) {
    At("Main Menu/Canvas/Profile/History").GetComponent<uifw::ScrollList>()->SetPosition(1);
    Frames(1);
    std::string output;
    const auto shot = Take("set \"Main Menu/Canvas/Profile/History:ScrollList.position\" 1\nframes 2\n", output);
    ASSERT_TRUE(shot) << output;
    const Pixel failRed{255, 0, 0, 255};
    EXPECT_GT(PixelsLike(*shot, failRed, RectOf(std::string(kRows) + "Row 20/isWin", kScreen)), 20) << "no last row";
    EXPECT_GT(White(*shot, std::string(kRows) + "Row 20/Name"), 40);
}

}  // namespace
