#pragma once

#include <vector>

#include "uifw/layout/UiElement.h"

namespace uifw {

// Which controls the keyboard can reach on a laid-out screen, and in what order: the buttons,
// toggles and sliders that take the input now (under an open popup, only the popup's). Tab goes
// in reading order (rows from the top, each from the left), a scroll list's items together where
// its viewport lies; an arrow goes to the nearest control that lies that way, preferring one in
// line with the focus over one that is closer but aside, and from a list's item the list's next
// item, though it is scrolled out of view.
class FocusOrder {
public:
    enum class Direction { Up, Down, Left, Right };

    // The reachable controls in reading order.
    static std::vector<const UiElement*> Reachable(const std::vector<UiElement>& elements);
    // The next control along the reading order after `from` (`step` 1 or -1), going round; the
    // first (or last) when `from` is none of them.
    static const UiElement* Step(const std::vector<const UiElement*>& order, const engine::GameObject* from, int step);
    // The nearest control from `from` in `direction`; none when nothing lies that way.
    static const UiElement* Toward(const std::vector<const UiElement*>& order, const UiElement& from,
                                   Direction direction);
};

}  // namespace uifw
