#pragma once

#include <string>
#include <string_view>

namespace engine {

// Replaces the file at `path` with `bytes` so that a crash at any moment leaves either the old
// file or the new one whole: the bytes go to `path` + kStagingSuffix, are synced, and the staging
// file is renamed over the old one. Each of the two steps passes a WriteBoundary first. A FIFO, a
// device, a link or a folder found under the staging name is never opened: it is moved aside to
// "<staging>.damaged-<local time>" (the log says so) and a fresh staging file written. False, with
// the reason in `error`, when the file could not be replaced; the old one is left as it was.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error);

inline constexpr std::string_view kStagingSuffix = ".tmp";

// Adds `bytes` at the end of the file at `path`, which is made if it is missing. What is there and
// is no regular file, a FIFO say, is refused at once, not waited on. False, with the reason in
// `error`, when the bytes could not be added.
bool AppendToFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace engine
