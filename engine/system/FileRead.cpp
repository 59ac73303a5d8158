/*
 * Reads a regular file whole into memory, or reports why it could not. The size seen at opening
 * allows an early refusal and sets the first buffer, but the count of bytes actually read decides
 * the outcome. Failures come back as values, with a text that leaves out the path.
 */
#include "engine/system/FileRead.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/system/RegularFile.h"

namespace engine {

namespace {

FileReadResult Failure(FileReadFault fault, std::string error) {
    FileReadResult result;
    result.fault = fault;
    result.error = std::move(error);
    return result;
}

FileReadFault FileReadFaultOf(RegularFile::Fault fault) {
    switch (fault) {
        case RegularFile::Fault::None: return FileReadFault::None;
        case RegularFile::Fault::Missing: return FileReadFault::Missing;
        case RegularFile::Fault::NotRegular: return FileReadFault::NotRegular;
        case RegularFile::Fault::Failed: break;
    }
    // Failed ends up here, whatever the cause of the failed open or status call.
    return FileReadFault::Unreadable;
}

}  // namespace

FileReadResult ReadBoundedFile(const std::string& path, std::size_t maxBytes) {
    const RegularFile file = RegularFile::Open(path, O_RDONLY);
    if (!file.isOpen()) return Failure(FileReadFaultOf(file.fault()), file.error());
    if (file.size() > maxBytes)
        return Failure(FileReadFault::TooLarge, std::to_string(file.size()) + " bytes, more than the " +
                                                    std::to_string(maxBytes) + " allowed");

    std::string bytes;
    bytes.resize(static_cast<std::size_t>(file.size()));
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file may have grown since fstat: read on, within the limit.
            if (bytes.size() >= maxBytes + 1) break;
            // The spare byte makes growth visible: with maxBytes 10 and a 10-byte file the buffer
            // becomes 11, and one more byte read makes filled 11, which is refused below.
            bytes.resize(std::min(maxBytes + 1, bytes.size() + 4096));
        }
        const ssize_t got = ::read(file.fd(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failure(FileReadFault::Unreadable, std::string("read error: ") + std::strerror(errno));
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes)
        return Failure(FileReadFault::TooLarge,
                       "grew past the " + std::to_string(maxBytes) + " bytes allowed while being read");
    // Cuts the unread tail, also when the file shrank meanwhile; an empty file gives a set, empty
    // string.
    bytes.resize(filled);
    FileReadResult result;
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace engine
