#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/content/ContentTypes.h"

namespace UiCtrl {

// The main menu's pages. The names are part of the UI events that open them ("Go To Store").
enum class MenuState : int { Home = 0, Profile = 1, Arsenal = 2, Store = 3 };

std::string_view MenuStateName(MenuState state);
// The page of that name, in any case ("store" is Store); none for a name of no page.
std::optional<MenuState> ParseMenuState(std::string_view name);

}  // namespace UiCtrl

template <>
struct engine::EnumTraits<UiCtrl::MenuState> {
    static constexpr std::array<std::string_view, 4> names{"Home", "Profile", "Arsenal", "Store"};
};
