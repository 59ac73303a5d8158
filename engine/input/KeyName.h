#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The names keys go by, the same for every front end: "A" to "Z", "0" to "9", "F1" to "F12", and
// "Space", "Escape", "Return", "Tab", "Backspace", "Left Shift", "Right Shift", "Left Ctrl",
// "Right Ctrl", "Left Alt", "Right Alt", "Up Arrow", "Down Arrow", "Left Arrow", "Right Arrow".
bool IsKeyName(std::string_view name);
// Every one of them, letters first.
const std::vector<std::string>& KeyNames();

}  // namespace engine
