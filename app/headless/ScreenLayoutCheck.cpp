/*
 * Lays out the loaded scenes at the given size, runs the layout rules over the elements and labels
 * each fault with the screen and size. The font is opened on first use and kept for later checks.
 */
#include "app/headless/ScreenLayoutCheck.h"

#include <cmath>

#include "app/text/TtfFontSet.h"
#include "uifw/layout/LayoutCheck.h"
#include "uifw/layout/UiLayout.h"

// Defined here, where TtfFontSet is a complete type; the header only declares it, and unique_ptr
// needs the whole type to delete it.
ScreenLayoutCheck::ScreenLayoutCheck() = default;
ScreenLayoutCheck::~ScreenLayoutCheck() = default;

std::vector<std::string> ScreenLayoutCheck::Run(const std::string& screen, engine::Vector2 screenSize) {
    // Rounded to whole numbers, so the label reads 1280x720 without decimals.
    const std::string where = screen + " at " + std::to_string(std::lround(screenSize.x)) + "x" +
                              std::to_string(std::lround(screenSize.y)) + ": ";
    if (const std::string error = OpenFont(); !error.empty()) return {where + error};
    std::vector<std::string> lines;
    const auto elements = uifw::UiLayout::Collect(screenSize, fonts_.get());
    for (const uifw::LayoutFault& fault : uifw::LayoutCheck::Run(elements, screenSize))
        lines.push_back(where + fault.Describe());
    return lines;
}

std::string ScreenLayoutCheck::OpenFont() {
    if (fonts_) return {};
    const std::string font = TtfFontSet::FindFont();
    if (font.empty()) return "no font to measure text with (install fonts-dejavu-core or set SNIPER_FONT)";
    auto fonts = std::make_unique<TtfFontSet>();
    std::string error;
    if (!fonts->Open(font, error)) return error;
    // Kept only after a successful open, so a failed attempt leaves fonts_ empty and the next
    // check tries again.
    fonts_ = std::move(fonts);
    return {};
}
