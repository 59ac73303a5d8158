/*
 * Checks that pictures are looked up by name in the world's content, decoded to RGBA bytes and
 * cached, and that a bad name or bad data gives null with a reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentLibrary.h"
#include "UiWorldFixture.h"
#include "uifw/Picture.h"

namespace {

class PictureTest : public UiWorldFixture {};

TEST_F(PictureTest, AGeneratedPictureIsReadFromContentOnce) {
    std::string error;
    const uifw::Picture* coin = uifw::Picture::Find("coin", world_->content(), error);
    ASSERT_NE(coin, nullptr) << error;
    EXPECT_EQ(coin->width(), 64);
    EXPECT_EQ(coin->rgba().size(), 64u * 64u * 4u);
    // Four bytes a pixel, alpha last: row 32, column 32 is pixel 2080, whose alpha is byte 8323.
    EXPECT_EQ(coin->rgba()[(32 * 64 + 32) * 4 + 3], 255) << "the coin's middle is opaque";
    EXPECT_EQ(coin->rgba()[3], 0) << "its corner is clear";
    // The same pointer proves that the second lookup did not build a new picture.
    EXPECT_EQ(uifw::Picture::Find("coin", world_->content(), error), coin);
}

TEST_F(PictureTest, WhatIsNoPictureSaysWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"missing", "pictures/missing.png"},
        {"../scenes/Range", "not a content path"},
    };
    for (const auto& [name, reason] : cases) {
        std::string error;
        EXPECT_EQ(uifw::Picture::Find(name, world_->content(), error), nullptr) << name;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_EQ(uifw::Picture::Decode("text", "not a png at all", error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
