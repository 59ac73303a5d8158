/*
 * Checks how a scrollbar turns a value and a size into a handle rectangle on a track, and a
 * pointer back into a value. One table of cases drives both directions: the handle is computed and
 * compared, then its centre is fed back in. A second test holds values, sizes and pointers to the
 * unit range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "UiWorldFixture.h"
#include "uifw/widgets/Scrollbar.h"

namespace {

constexpr engine::Rect kTrack{100, 50, 200, 20};     // horizontal: 100..300 x 50..70
constexpr engine::Rect kTallTrack{10, 100, 20, 400};  // vertical: 10..30 x 100..500

struct HandleCase {
    bool vertical;
    float value;
    float size;
    engine::Rect handle;
};

class ScrollbarTest : public UiWorldFixture, public ::testing::WithParamInterface<HandleCase> {
protected:
    uifw::Scrollbar* bar_ = engine::GameObject::Create("Bar")->AddComponent<uifw::Scrollbar>();
};

TEST_P(ScrollbarTest, TheHandleSitsAtItsValueAndFollowsThePointerBack) {
    const HandleCase& c = GetParam();
    const engine::Rect track = c.vertical ? kTallTrack : kTrack;
    bar_->vertical = c.vertical;
    bar_->SetSize(c.size);
    bar_->SetValue(c.value);
    // The handle takes its size's share of the track, and the value moves it over the rest: 0.25
    // of 200 is 50 wide, and value 1 puts it at 100 + 150 = 250. Upright, 0 is the top, at y 500 -
    // 100 = 400.
    const engine::Rect handle = bar_->HandleRect(track);
    EXPECT_FLOAT_EQ(handle.x, c.handle.x);
    EXPECT_FLOAT_EQ(handle.y, c.handle.y);
    EXPECT_FLOAT_EQ(handle.width, c.handle.width);
    EXPECT_FLOAT_EQ(handle.height, c.handle.height);
    // A pointer on the handle's centre asks for the value it shows.
    const engine::Vector2 centre{handle.x + handle.width / 2, handle.y + handle.height / 2};
    // A handle as long as its track has no room to move, so its centre reads as 0 whatever value
    // was set.
    EXPECT_NEAR(bar_->ValueAt(track, centre), c.size < 1 ? c.value : 0, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Values, ScrollbarTest,
                         ::testing::Values(HandleCase{false, 0, 0.25f, {100, 50, 50, 20}},
                                           HandleCase{false, 1, 0.25f, {250, 50, 50, 20}},
                                           HandleCase{false, 0.5f, 0.5f, {150, 50, 100, 20}},
                                           HandleCase{true, 0, 0.25f, {10, 400, 20, 100}},  // the top
                                           HandleCase{true, 1, 0.25f, {10, 100, 20, 100}},
                                           HandleCase{false, 0.5f, 1, {100, 50, 200, 20}}));

TEST_F(UiWorldFixture, AScrollbarKeepsItsValueAndSizeToTheUnitRange) {
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<uifw::Scrollbar>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first entry spells out std::tuple so that the list's element type can be deduced; the
    // bare braces after it convert to that type.
    for (const auto& [given, value, size] : {std::tuple{-2.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 1.0f}, {nan, 0.0f, 1.0f}}) {
        bar->SetValue(given);
        bar->SetSize(given);
        EXPECT_EQ(bar->value(), value) << given;
        EXPECT_EQ(bar->size(), size) << given;
    }
    // A pointer beyond the track's ends stops at them.
    EXPECT_EQ(bar->ValueAt(kTrack, {0, 60}), 0);
    // The last pass left the size at 1, where the handle cannot move; half size gives it room to
    // reach 1.
    bar->SetSize(0.5f);
    EXPECT_EQ(bar->ValueAt(kTrack, {900, 60}), 1);
}

}  // namespace
