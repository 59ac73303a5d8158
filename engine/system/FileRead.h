#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Files the game reads from content or from the data directory. Only regular files of a sane size
// are read: a link to a device, a FIFO or a runaway file must not hang the game or eat its memory.
inline constexpr std::size_t kMaxReadFileBytes = std::size_t{1} << 20;

enum class FileReadFault { None, Missing, NotRegular, TooLarge, Unreadable };

struct FileReadResult {
    std::optional<std::string> bytes;  // set when the file was read whole
    FileReadFault fault = FileReadFault::None;
    std::string error;  // what is wrong with the file; the caller names it
};

FileReadResult ReadBoundedFile(const std::string& path, std::size_t maxBytes = kMaxReadFileBytes);

}  // namespace engine
