#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// An open file that is known to be a regular one, closed with the object. The game reads and
// writes only regular files: a FIFO would hang it (opening one waits for its other end) and a
// device would feed or swallow bytes without end. The check is made on the opened file, so a
// swap between check and use changes nothing.
class RegularFile {
public:
    enum class Fault { None, Missing, NotRegular, Failed };

    // Opens `path` with open(2)'s access flags (O_RDONLY; O_WRONLY | O_CREAT | O_TRUNC); a FIFO
    // is refused at once, whether or not anything is at its other end.
    static RegularFile Open(const std::string& path, int flags);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // Writes every byte, at the file's end when it was opened to append; empty when done, else why not.
    std::string Write(std::string_view bytes) const;

    // What was opened: the descriptor and the size it had then, or why there is none.
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    std::uintmax_t size() const { return size_; }
    Fault fault() const { return fault_; }
    const std::string& error() const { return error_; }  // the caller names the file

private:
    RegularFile(Fault fault, std::string error) : fault_(fault), error_(std::move(error)) {}
    RegularFile(int fd, std::uintmax_t size) : fd_(fd), size_(size) {}

    int fd_ = -1;
    std::uintmax_t size_ = 0;
    Fault fault_ = Fault::None;
    std::string error_;
};

}  // namespace engine
