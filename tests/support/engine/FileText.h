#pragma once

#include <fstream>
#include <iterator>
#include <string>

// The whole of a file's bytes, or nothing when it cannot be read: what a test checks it holds.
inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
