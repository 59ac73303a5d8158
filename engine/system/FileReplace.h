#pragma once

#include <string>
#include <string_view>

namespace engine {

// Replaces the file at `path` whole, so that a crash leaves the old file or the new one: the
// bytes go to `path` + kStagingSuffix, are synced, and that file is renamed over `path`. Only a
// regular file is written: a staging name taken by a FIFO, a device or a directory is refused,
// not waited on or written into. Empty on success, else what went wrong (the caller names the file).
std::string ReplaceFile(const std::string& path, std::string_view bytes);

inline constexpr std::string_view kStagingSuffix = ".new";

}  // namespace engine
