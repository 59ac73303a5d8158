// Decoding arbitrary file bytes, then reading them as a table, as the history and table
// readers do: the result is always valid UTF-8 and round-trips when nothing was replaced.
#include "engine/text/TextEncoding.h"
#include "engine/text/Utf8.h"
#include "game/data/CsvTable.h"
#include "support/CsvInvariants.h"
#include "support/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Bytes taken by the byte order mark of each encoding. The switch has no default, so compilers can
// warn when a new enumerator is not handled.
std::size_t MarkLength(engine::TextEncoding encoding) {
    switch (encoding) {
        case engine::TextEncoding::Utf8: return 3;
        case engine::TextEncoding::Utf16Le:
        case engine::TextEncoding::Utf16Be: return 2;
        case engine::TextEncoding::Utf32Le:
        case engine::TextEncoding::Utf32Be: return 4;
        case engine::TextEncoding::Gb2312: return 0;
    }
    return 0;
}

void CheckReplacementReport(std::string_view bytes, const engine::DecodedText& decoded) {
    if (decoded.replacedInvalid) {
        fuzz::Check(decoded.firstInvalidOffset < bytes.size(), "first invalid offset inside the input");
        // The bool counts as 0 or 1: marked UTF-16 gives 2 * 1, so the offset must be at least 2,
        // while input without a mark gives a bound of 0.
        fuzz::Check(decoded.firstInvalidOffset >= MarkLength(decoded.encoding) * decoded.hadByteOrderMark,
                    "first invalid offset after the byte order mark");
        // These three bytes are U+FFFD in UTF-8.
        fuzz::Check(decoded.utf8.find("\xEF\xBF\xBD") != std::string::npos, "a replacement shows in the text");
    } else {
        // An offset of 0 can also mean a replacement at the first byte, so replacedInvalid has to
        // be read first.
        fuzz::Check(decoded.firstInvalidOffset == 0, "no offset without a replacement");
    }
}

// Nothing replaced means nothing lost: writing the text back gives the input bytes.
void CheckRoundTrip(std::string_view bytes, const engine::DecodedText& decoded) {
    // A replaced byte has lost its original value, so there is nothing exact to compare.
    if (decoded.replacedInvalid) return;
    const std::size_t markLength = decoded.hadByteOrderMark ? MarkLength(decoded.encoding) : 0;
    fuzz::Check(decoded.hadByteOrderMark || decoded.encoding == engine::TextEncoding::Gb2312 ||
                    decoded.encoding == engine::TextEncoding::Utf8,
                "only GB2312 or UTF-8 without a byte order mark");
    // The mark is not part of the text and is cut off before comparing: UTF-16 LE bytes FF FE 41
    // 00 decode to "A", which must encode to 41 00.
    fuzz::Check(engine::EncodeText(decoded.utf8, decoded.encoding) == bytes.substr(markLength),
                "decoded text encodes back to the input");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::DecodedText decoded = engine::DecodeText(bytes);
    fuzz::Check(engine::IsValidUtf8(decoded.utf8), "decoded text is valid UTF-8");
    CheckReplacementReport(bytes, decoded);
    CheckRoundTrip(bytes, decoded);
    // The table is parsed from the decoded text, not the raw bytes, so its line numbers and cells
    // refer to the same string the invariants split.
    fuzz::CheckCsvInvariants(decoded.utf8, game::ParseCsv(decoded.utf8));
    return 0;
}
