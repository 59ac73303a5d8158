#include "game/ui/MenuState.h"

#include <algorithm>
#include <cctype>

namespace UiCtrl {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::string_view MenuStateName(MenuState state) {
    return engine::EnumTraits<MenuState>::names.at(static_cast<std::size_t>(state));
}

// Names only: a number is not taken for a page, so no text can make a state outside the four.
std::optional<MenuState> ParseMenuState(std::string_view name) {
    const auto& names = engine::EnumTraits<MenuState>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (SameIgnoringCase(names[i], name)) return static_cast<MenuState>(i);
    return std::nullopt;
}

}  // namespace UiCtrl
