#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a message may show of a script's own text. A script may hold any bytes: a control byte
// would reach the terminal raw, and a name of a megabyte would flood it (some messages quote a
// name twice).
namespace script_echo {

inline constexpr std::size_t kMaxWordBytes = 128;      // a longer word is cut, "..." after it
inline constexpr std::size_t kMaxMessageBytes = 1024;  // words past this many bytes are left out

// The message ready for a terminal: control bytes written as \xNN, long words cut (never inside a
// UTF-8 character), and the words past kMaxMessageBytes left out with "..." for them. Everything
// else is kept as it is.
std::string Message(std::string_view text);

}  // namespace script_echo
