#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "uifw/layout/UiElement.h"

namespace uifw {

// What is wrong with one element of a screen's layout, by its object's path.
struct LayoutFault {
    enum class Rule {
        TextLeavesBox,
        ControlsOverlap,
        TextOverControl,
        SiblingsOverlap,
        ControlOffScreen,
        PopupUnderOther
    };
    Rule rule;
    std::string element;
    std::string other;   // the element it clashes with, where the rule has one
    std::string detail;  // sizes and places, in screen pixels
    // One line: the rule, the element(s) and the detail.
    std::string Describe() const;
};

// The rules a screen's layout keeps at any screen size, read off what UiLayout::Collect laid
// out with the font's metrics, so that what passes is what the window draws:
// - a text's block, as it is set (TextFit), stays inside its rectangle;
// - no two interactive elements (uifw::PointerTargets) overlap, unless one lies inside the
//   other in the hierarchy (a lock cover over its item); no text is drawn over a control that
//   it is no part of; and no two elements side by side in one parent overlap, unless one holds
//   the other whole (a backdrop, a cover);
// - no interactive element lies off the screen, unless a scroll list holds it (and scrolls it
//   into view);
// - every popup is drawn above every HUD and view, and an open popup above those shown before it.
// Elements in a scroll list count where the list shows them.
class LayoutCheck {
public:
    static std::vector<LayoutFault> Run(const std::vector<UiElement>& elements, engine::Vector2 screenSize);

    // How far a rectangle may pass another and still be inside it: the rounding of pixel edges.
    static constexpr float kSlack = 1;

private:
    static void CheckTexts(const std::vector<UiElement>& elements, std::vector<LayoutFault>& faults);
    static void CheckControls(const std::vector<UiElement>& elements, engine::Vector2 screenSize,
                              std::vector<LayoutFault>& faults);
    static void CheckSiblings(const std::vector<UiElement>& elements, std::vector<LayoutFault>& faults);
    static void CheckDrawingOrder(const std::vector<UiElement>& elements, std::vector<LayoutFault>& faults);
};

}  // namespace uifw
