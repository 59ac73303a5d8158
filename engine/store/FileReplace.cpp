/*
 * Replaces a file's contents in one step: the bytes go to a staging file beside the target, are
 * synced, and a rename then puts them under the real name. Until that rename the target keeps its
 * old contents, so a failure on the way leaves it untouched. Failures return false with their text
 * in `error`.
 */
#include "engine/store/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/store/WriteBoundary.h"
#include "engine/system/Log.h"
#include "engine/system/Timestamp.h"

namespace engine {
namespace {

// Reads errno, so it has to run before another call can overwrite it; ReplaceFile builds its
// message ahead of std::remove for this reason.
std::string ReplaceErrorMessage(const std::string& what) { return what + ": " + std::strerror(errno); }

// A staging name taken by something that is not a file: it goes out of the way, so the write
// neither waits on a FIFO nor writes through a link.
bool SetAsideIfNotAFile(const std::string& staging, std::string& error) {
    struct stat status {};
    // A failed lstat, as for a name not in use, passes, and so does a leftover regular file, which
    // the open truncates.
    if (::lstat(staging.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return true;
    const std::string aside = TimestampedName(staging + ".damaged", [](const std::string& name) {
        std::error_code unused;
        return std::filesystem::exists(std::filesystem::symlink_status(name, unused));
    });
    std::error_code moveError;
    std::filesystem::rename(staging, aside, moveError);
    if (moveError) {
        error = staging + " is not a regular file, and it cannot be moved aside: " + moveError.message();
        return false;
    }
    Log::Error(staging + " is not a regular file; moved it to " + aside);
    return true;
}

bool WriteAndSync(const std::string& staging, const std::string& bytes, std::string& error) {
    // O_NOFOLLOW and O_NONBLOCK: whatever takes the name between the check and the open is refused, not waited on.
    const int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = ReplaceErrorMessage("cannot write " + staging);
        return false;
    }
    // Looks at the opened file itself: a FIFO that has a reader gets past the open flags.
    struct stat status {};
    bool written = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (!written) error = staging + " is not a regular file";
    // A write may take only part: of 10 bytes with 6 taken, the next starts at 6 and asks for 4.
    // Empty `bytes` skip the loop and leave an empty file.
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (!written) error = ReplaceErrorMessage("cannot write " + staging);
        else done += static_cast<std::size_t>(n);
    }
    if (written && ::fsync(fd) != 0) {
        error = ReplaceErrorMessage("cannot sync " + staging);
        written = false;
    }
    // Closes after a failure too, but then the earlier error keeps its message.
    if (::close(fd) != 0 && written) {
        error = ReplaceErrorMessage("cannot close " + staging);
        written = false;
    }
    return written;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error) {
    // Same folder as the target, because a rename works only within one file system.
    const std::string staging = path + ".tmp";
    if (!SetAsideIfNotAFile(staging, error)) return false;
    WriteBoundary::Pass(path + ": write");
    if (!WriteAndSync(staging, bytes, error)) {
        std::remove(staging.c_str());
        return false;
    }
    WriteBoundary::Pass(path + ": rename");
    if (std::rename(staging.c_str(), path.c_str()) != 0) {
        error = ReplaceErrorMessage("cannot rename " + staging + " to " + path);
        std::remove(staging.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
