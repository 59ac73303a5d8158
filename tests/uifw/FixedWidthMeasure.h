#pragma once

#include <string_view>

#include "uifw/layout/TextMeasure.h"

// A font for tests: every character (a UTF-8 character counts once) half the pixel size wide,
// every line a quarter more than the pixel size high.
class FixedWidthMeasure : public uifw::TextMeasure {
public:
    float LineWidth(std::string_view line, int pixelSize) override {
        float characters = 0;
        for (const char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return characters * static_cast<float>(pixelSize) / 2;
    }
    float BlockHeight(int lines, int pixelSize) override { return static_cast<float>(lines * pixelSize) * 1.25f; }
};
