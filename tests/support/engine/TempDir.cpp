#include "support/engine/TempDir.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>
#include <vector>

TempDir::TempDir(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp picks the name and creates the folder in one step, so parallel tests never share one.
    if (!mkdtemp(buffer.data()))
        throw std::system_error(errno, std::generic_category(), "cannot create a temporary folder from " + pattern);
    path_ = buffer.data();
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::File(std::string_view name) const { return (path_ / name).string(); }
