#include "engine/system/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

RegularFile RegularFile::Open(const std::string& path, int flags) {
    // O_NONBLOCK: opening a FIFO must not wait for its other end. A FIFO opened for writing with
    // no reader, or a device with no driver behind it, fails with ENXIO instead, and a folder
    // opened for writing with EISDIR.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT) return {Fault::Missing, std::string("cannot open: ") + std::strerror(code)};
        if (code == ENXIO || code == EISDIR) return {Fault::NotRegular, "not a regular file"};
        return {Fault::Failed, std::string("cannot open: ") + std::strerror(code)};
    }
    RegularFile file(fd, 0);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return {Fault::Failed, std::string("cannot read its status: ") + std::strerror(errno)};
    if (!S_ISREG(status.st_mode)) return {Fault::NotRegular, "not a regular file"};
    file.size_ = static_cast<std::uintmax_t>(status.st_size);
    return file;
}

std::string RegularFile::Write(std::string_view bytes) const {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::string("write failed: ") + std::strerror(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    return {};
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      fault_(other.fault_),
      error_(std::move(other.error_)) {}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
