#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Builds decoded UTF-8 text and remembers where the first replaced input byte was.
class Utf8Writer {
public:
    // Appending
    void Append(char32_t codePoint);           // a scalar value (no surrogate, at most U+10FFFF)
    void AppendValid(std::string_view utf8);   // text already checked to be valid UTF-8
    void AppendReplacement(std::size_t inputOffset);

    // Result
    bool Replaced() const { return _replaced; }
    std::size_t FirstReplacedOffset() const { return _firstReplacedOffset; }
    std::string Take() { return std::move(_text); }

private:
    std::string _text;
    bool _replaced = false;
    std::size_t _firstReplacedOffset = 0;
};

}  // namespace engine
