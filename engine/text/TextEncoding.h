#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class TextEncoding { Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be, Gb2312 };

struct DecodedText {
    std::string utf8;                              // always valid UTF-8, without byte order mark
    TextEncoding encoding = TextEncoding::Gb2312;  // how the bytes were read
    bool hadByteOrderMark = false;
    bool replacedInvalid = false;                  // some input became U+FFFD
    std::size_t firstInvalidOffset = 0;            // input byte offset (mark included) of the first such input
};

// Reading a text file's bytes. A byte order mark picks UTF-8, UTF-16 or UTF-32 and is dropped.
// Without one the bytes are GB2312, as spreadsheets on Chinese systems save them, unless they
// are not GB2312 but are valid UTF-8 throughout (edited in a UTF-8 editor). Never throws:
// invalid or cut-off sequences become U+FFFD and are reported.
DecodedText DecodeText(std::string_view bytes);

// "UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE", "GB2312" (also the iconv names).
std::string_view EncodingName(TextEncoding encoding);

// Writing
std::string Utf8WithBom(std::string_view utf8);

// The UTF-8 text in `encoding`, without byte order mark; nullopt when the text is not valid
// UTF-8 or holds a character the encoding cannot represent.
std::optional<std::string> EncodeText(std::string_view utf8, TextEncoding encoding);

}  // namespace engine
