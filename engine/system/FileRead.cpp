/*
 * Reads a whole file into memory under a byte limit, or says why it could not. The type and size
 * are checked on the open descriptor, then the bytes are counted again as they arrive, because the
 * file may change meanwhile. Every return carries either the bytes or a fault with its text.
 */
#include "engine/system/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Leaves bytes unset, which tells a failure from an empty file that was read: that one has bytes
// set to an empty string.
FileReadResult Failure(FileReadFault fault, std::string error) {
    FileReadResult result;
    result.fault = fault;
    result.error = std::move(error);
    return result;
}

// Closes the descriptor on every return path. Copying is deleted because two owners would close
// the same number twice, and by then it could belong to another file.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileReadResult ReadBoundedFile(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer; it is refused below.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        // Saved at once, since building the message below may change errno.
        const int code = errno;
        return Failure(code == ENOENT ? FileReadFault::Missing : FileReadFault::Unreadable,
                       std::string("cannot open: ") + std::strerror(code));
    }
    // The checks are made on the opened file, so a swap between check and read changes nothing.
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return Failure(FileReadFault::Unreadable, std::string("cannot read its status: ") + std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return Failure(FileReadFault::NotRegular, "not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        return Failure(FileReadFault::TooLarge, std::to_string(status.st_size) + " bytes, more than the " +
                                                    std::to_string(maxBytes) + " allowed");

    std::string bytes;
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    for (;;) {
        // A full buffer does not prove the end of the file; only a read that returns 0 does.
        if (filled == bytes.size()) {
            // The file may have grown since fstat: read on, within the limit.
            if (bytes.size() >= maxBytes + 1) break;
            // The buffer may reach one byte past the limit, and that byte reveals growth. With a
            // limit of 10 and a 10-byte file it grows to 11: a read of 0 leaves 10 filled and
            // succeeds, a read of 1 makes 11 and is refused below.
            bytes.resize(std::min(maxBytes + 1, bytes.size() + 4096));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            // A signal interrupted the read before any data came, so the same position is tried
            // again.
            if (errno == EINTR) continue;
            return Failure(FileReadFault::Unreadable, std::string("read error: ") + std::strerror(errno));
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes)
        return Failure(FileReadFault::TooLarge,
                       "grew past the " + std::to_string(maxBytes) + " bytes allowed while being read");
    // Drops the unused tail, so the zero bytes added by resize never pass as content, even if the
    // file shrank after fstat.
    bytes.resize(filled);
    FileReadResult result;
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace engine
