/*
 * Checks how a carousel picks the page for a scroll value and how it moves there. The
 * parameterised cases call the page search directly with evenly spaced centres. The fixture cases
 * load a small scene written on the spot, set the bar and the recorded position, step frames, and
 * read back the bar's value and the pages' scales.
 */
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/SwipeMenu.h"
#include "support/engine/ContentFixture.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/widgets/Scrollbar.h"

namespace {

using UiCtrl::SwipeMenu;

struct PageWindowCase {
    int pages;
    float value;
    int page;  // -1: no window holds the value
};

class SwipeMenuWindows : public ::testing::TestWithParam<PageWindowCase> {};

TEST_P(SwipeMenuWindows, FindsThePageWhoseWindowHoldsTheValueStrictly) {
    std::vector<float> centres;
    // Five pages give centres 0.25 apart. A single page divides by zero, so its centre becomes 0
    // times infinity, which is NaN and lies in no window; hence the expected -1.
    const float spacing = 1.0f / (static_cast<float>(GetParam().pages) - 1.0f);
    for (int i = 0; i < GetParam().pages; ++i) centres.push_back(static_cast<float>(i) * spacing);
    EXPECT_EQ(SwipeMenu::PageAt(centres, GetParam().value), GetParam().page);
}

// A window reaches half the spacing to each side, borders excluded: page 1 of five holds values
// between 0.125 and 0.375, and either border gives -1.
INSTANTIATE_TEST_SUITE_P(Carousels, SwipeMenuWindows,
                         ::testing::Values(PageWindowCase{5, 0.3f, 1}, PageWindowCase{5, 0.0f, 0}, PageWindowCase{5, 1.0f, 4},
                                           PageWindowCase{5, 0.124f, 0}, PageWindowCase{5, 0.125f, -1},
                                           PageWindowCase{5, 0.375f, -1}, PageWindowCase{5, 0.376f, 2},
                                           PageWindowCase{2, 0.5f, -1}, PageWindowCase{2, 0.49f, 0},
                                           PageWindowCase{1, 0.0f, -1}, PageWindowCase{0, 0.0f, -1}));

// A carousel of five pages on a scroll list's content, and its horizontal bar.
class SwipeMenuTest : public GameWorldFixture {
protected:
    // The scene has to be written before it is loaded. Page names end in their index, which Scale
    // uses to find them.
    SwipeMenuTest() {
        content_.Write("project.json", "{}");
        std::string pages;
        for (int i = 0; i < 5; ++i) pages += std::string(i ? "," : "") + R"({"name": "Page )" + std::to_string(i) + "\"}";
        content_.Write("scenes/Carousel.json", R"({"objects": [
          {"name": "Bar", "components": [{"Scrollbar": {}}]},
          {"name": "Content", "components": [{"SwipeMenu": {"scrollbar": "Bar"}}], "children": [)" + pages + "]}]}");
        Load("Carousel");
        bar_ = At("Carousel/Bar").GetComponent<uifw::Scrollbar>();
        menu_ = At("Carousel/Content").GetComponent<SwipeMenu>();
    }
    engine::Vector3 Scale(int page) { return At("Carousel/Content/Page " + std::to_string(page)).transform().localScale(); }

    ContentFixture content_;
    uifw::Scrollbar* bar_ = nullptr;
    SwipeMenu* menu_ = nullptr;
};

TEST_F(SwipeMenuTest, AReleaseNearAPageEasesToItAndGrowsIt) {
    menu_->scroll_pos = 0.3f;
    bar_->SetValue(0.3f);
    Frames(1);
    ASSERT_EQ(menu_->pos.size(), 5u);
    EXPECT_FLOAT_EQ(menu_->pos[1], 0.25f);
    EXPECT_NEAR(bar_->value(), 0.3f + (0.25f - 0.3f) * 0.1f, 1e-6);
    EXPECT_NEAR(Scale(1).x, 1.02f, 1e-6);
    EXPECT_NEAR(Scale(0).y, 0.98f, 1e-6);
    EXPECT_EQ(Scale(1).z, 0.0f);
    Frames(120);
    EXPECT_NEAR(bar_->value(), 0.25f, 1e-4);
    EXPECT_NEAR(Scale(1).x, 1.2f, 1e-4);
    EXPECT_NEAR(Scale(3).x, 0.8f, 1e-4);
}

// 0.125 is exactly halfway between centres 0 and 0.25, so no page is chosen and neither bar nor
// scales change.
TEST_F(SwipeMenuTest, AReleaseOnABorderMovesNothing) {
    menu_->scroll_pos = 0.125f;
    bar_->SetValue(0.125f);
    Frames(10);
    EXPECT_FLOAT_EQ(bar_->value(), 0.125f);
    for (int page = 0; page < 5; ++page) EXPECT_EQ(Scale(page).x, 1.0f) << page;
}

// 0.6 lies in page 2's window, centred on 0.5, so the first frame after the release pulls the bar
// down.
TEST_F(SwipeMenuTest, WhileHeldTheValueIsRecordedNotEased) {
    bar_->SetValue(0.6f);
    world_->inputFeed().PointerDown({10, 10});
    Frames(3);
    EXPECT_FLOAT_EQ(menu_->scroll_pos, 0.6f);
    EXPECT_FLOAT_EQ(bar_->value(), 0.6f);
    world_->inputFeed().PointerUp({10, 10});
    Frames(1);
    EXPECT_LT(bar_->value(), 0.6f);
}

}  // namespace
