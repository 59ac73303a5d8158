#include "engine/system/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/system/Log.h"
#include "engine/system/RegularFile.h"
#include "engine/system/Timestamp.h"
#include "engine/system/WriteBoundary.h"

namespace engine {
namespace {

// A staging name taken by something that is not a file: it goes out of the way, so the write
// neither waits on a FIFO nor writes through a link.
bool SetAsideIfNotAFile(const std::string& staging, std::string& error) {
    struct stat status {};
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

// Empty when every byte reached the disk.
std::string WriteAndSync(const RegularFile& file, std::string_view bytes) {
    if (std::string failed = file.Write(bytes); !failed.empty()) return failed;
    if (::fsync(file.fd()) != 0) return std::string("sync failed: ") + std::strerror(errno);
    return {};
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error) {
    const std::string staging = path + std::string(kStagingSuffix);
    if (!SetAsideIfNotAFile(staging, error)) return false;
    WriteBoundary::Pass(path + ": write");
    {
        // O_NOFOLLOW: whatever takes the name between the check and the open is refused, not written through.
        const RegularFile file = RegularFile::Open(staging, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        const std::string written = file.isOpen() ? WriteAndSync(file, bytes) : file.error();
        if (!written.empty()) {
            error = "cannot write " + staging + " (" + written + ")";
            if (file.isOpen()) std::remove(staging.c_str());
            return false;
        }
    }
    WriteBoundary::Pass(path + ": rename");
    if (std::rename(staging.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + staging + " to " + path + ": " + std::strerror(errno);
        std::remove(staging.c_str());
        return false;
    }
    return true;
}

bool AppendToFile(const std::string& path, std::string_view bytes, std::string& error) {
    const RegularFile file = RegularFile::Open(path, O_WRONLY | O_APPEND | O_CREAT);
    const std::string written = file.isOpen() ? file.Write(bytes) : file.error();
    if (written.empty()) return true;
    error = "cannot append to " + path + " (" + written + ")";
    return false;
}

}  // namespace engine
