#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// One step through UTF-8 bytes: either one well-formed character, or the longest ill-formed
// prefix at that position, which a reader replaces by a single U+FFFD (the usual Unicode practice).
struct Utf8Step {
    char32_t codePoint;   // meaningful only when valid
    std::size_t length;   // at least 1
    bool valid;
};

// Reading
Utf8Step ReadUtf8(std::string_view bytes, std::size_t position);  // position < bytes.size()
bool IsValidUtf8(std::string_view bytes);  // no overlongs, no surrogates, nothing above U+10FFFF

}  // namespace engine
