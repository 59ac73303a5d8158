#pragma once

#include <cstddef>
#include <span>

namespace NumberFormat {

// Numbers as the HUD shows them, in the player's language: rounded half away from zero, with its
// separator between thousands and its decimal point ("N0": 1,235; "N1": 3.3 in English). A value that rounds to zero shows no sign.
// Written into `out` (always terminated), so a per-step read-out allocates nothing.
void N0(double value, std::span<char> out);
void N1(double value, std::span<char> out);

}  // namespace NumberFormat
