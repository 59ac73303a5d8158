/*
 * Encodes code points into one growing UTF-8 string. AppendReplacement goes through the same
 * encoder as ordinary text, and the offset of the first replacement stays beside the text.
 */
#include "engine/text/Utf8Writer.h"

namespace engine {

void Utf8Writer::Append(char32_t codePoint) {
    if (codePoint < 0x80) {
        _text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        _text += static_cast<char>(0xC0 | (codePoint >> 6));
        _text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // U+FFFD becomes 0xEF 0xBF 0xBD: the top 4 bits go in the lead byte, then two groups of 6.
        _text += static_cast<char>(0xE0 | (codePoint >> 12));
        _text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        _text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        _text += static_cast<char>(0xF0 | (codePoint >> 18));
        _text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        _text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        _text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

void Utf8Writer::AppendValid(std::string_view utf8) { _text += utf8; }

void Utf8Writer::AppendReplacement(std::size_t inputOffset) {
    // A flag is needed because offset 0 is itself a possible position.
    if (!_replaced) {
        _replaced = true;
        _firstReplacedOffset = inputOffset;
    }
    Append(U'\uFFFD');
}

}  // namespace engine
