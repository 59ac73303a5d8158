/*
 * Checks the two steps of setting a block of text without any font: Wrap cuts a string into lines
 * using a width function passed in, and Place puts a block of known size into a rectangle by its
 * alignment. Neither needs a world or an object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uifw/layout/TextLayout.h"

namespace {

using uifw::TextAlignment;
using uifw::TextLayout;

// Ten pixels a character (a UTF-8 character counts once).
float Width(std::string_view text) {
    float characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so the two bytes C3 A9
    // make one character, 10 wide.
    for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters * 10;
}

struct WrapCase {
    std::string text;
    float width;
    std::vector<std::string> lines;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, LinesBreakBetweenWordsToFitTheWidth) {
    EXPECT_EQ(TextLayout::Wrap(GetParam().text, GetParam().width, Width), GetParam().lines);
}

// A line may fill the width exactly: "one two" is 70 wide and stays whole at 70, but breaks at 69.
// A line break in the text always starts a new line, even an empty one.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(WrapCase{"one two three", 1000, {"one two three"}},
                      WrapCase{"one two three", 70, {"one two", "three"}},
                      WrapCase{"one two three", 69, {"one", "two", "three"}},
                      WrapCase{"first\n\nthird", 1000, {"first", "", "third"}},
                      WrapCase{"a  b", 1000, {"a  b"}},                       // blanks inside a line stay
                      WrapCase{"abc   def", 50, {"abc", "def"}},              // ...and go at a wrap
                      WrapCase{"abcdefgh ij", 30, {"abc", "def", "gh", "ij"}},  // a long word is cut
                      WrapCase{"\xC3\xA9\xC3\xA9\xC3\xA9", 20, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},  // never inside a character
                      WrapCase{"wide", 1, {"w", "i", "d", "e"}},              // one character a line at least
                      WrapCase{"", 100, {""}}));

struct PlaceCase {
    TextAlignment alignment;
    engine::Vector2 corner;  // where the block's bottom left lands
};

class TextPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(TextPlaceTest, ABlockSitsInItsRectangleByTheAlignment) {
    // The block leaves 300 - 60 = 240 free across and 100 - 20 = 80 up. Left, centre and right add
    // 0, 120 or 240 to x = 100; lower, middle and upper add 0, 40 or 80 to y = 200.
    const engine::Rect placed = TextLayout::Place({100, 200, 300, 100}, {60, 20}, GetParam().alignment);
    EXPECT_FLOAT_EQ(placed.x, GetParam().corner.x);
    EXPECT_FLOAT_EQ(placed.y, GetParam().corner.y);
    EXPECT_FLOAT_EQ(placed.width, 60);
    EXPECT_FLOAT_EQ(placed.height, 20);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextPlaceTest,
                         ::testing::Values(PlaceCase{TextAlignment::UpperLeft, {100, 280}},
                                           PlaceCase{TextAlignment::UpperRight, {340, 280}},
                                           PlaceCase{TextAlignment::MiddleCenter, {220, 240}},
                                           PlaceCase{TextAlignment::LowerCenter, {220, 200}},
                                           PlaceCase{TextAlignment::LowerRight, {340, 200}}));

}  // namespace
