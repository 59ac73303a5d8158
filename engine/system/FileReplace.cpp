/*
 * Writes the new contents to a staging file next to the target, syncs them, then renames that file
 * over the target. A failure at any of these steps leaves the target as it was and comes back as
 * text.
 */
#include "engine/system/FileReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/system/RegularFile.h"

namespace engine {
namespace {

// Empty when every byte reached the disk.
std::string WriteStagingFile(const RegularFile& file, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(file.fd(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 sets no errno, so it is reported as EIO rather than retried
        // forever.
        if (n <= 0) return std::string("write error: ") + std::strerror(n < 0 ? errno : EIO);
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(file.fd()) != 0) return std::string("cannot sync: ") + std::strerror(errno);
    return {};
}

}  // namespace

std::string ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string staging = path + std::string(kStagingSuffix);
    std::string error;
    {
        const RegularFile file = RegularFile::Open(staging, O_WRONLY | O_CREAT | O_TRUNC);
        // Whatever holds the staging name and is not a regular file is not the game's to remove.
        if (!file.isOpen()) return staging + ": " + file.error();
        error = WriteStagingFile(file, bytes);
    }
    // The block above has closed the descriptor, and the rename runs only after a successful sync,
    // so partly written bytes never take the target's name.
    if (error.empty() && std::rename(staging.c_str(), path.c_str()) != 0)
        error = "cannot rename it over " + path + ": " + std::strerror(errno);
    if (error.empty()) return {};
    std::remove(staging.c_str());
    return staging + ": " + error;
}

}  // namespace engine
