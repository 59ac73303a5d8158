#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class TtfFontSet;

// The layout check (uifw::LayoutCheck) on the screen as the game shows it now: the loaded
// scenes laid out at a screen size, the text measured with the font the window draws with.
class ScreenLayoutCheck {
public:
    ScreenLayoutCheck();
    ~ScreenLayoutCheck();
    ScreenLayoutCheck(const ScreenLayoutCheck&) = delete;
    ScreenLayoutCheck& operator=(const ScreenLayoutCheck&) = delete;

    // The faults, one a line as "SCREEN at WxH: FAULT"; none when every rule holds. Without a
    // font to measure text with, one line that says so.
    std::vector<std::string> Run(const std::string& screen, engine::Vector2 screenSize);

private:
    // Why the font cannot be had; empty once it is open.
    std::string OpenFont();

    std::unique_ptr<TtfFontSet> fonts_;  // opened at the first check
};
