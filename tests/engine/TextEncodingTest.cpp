/*
 * Checks how raw bytes become UTF-8 text and how that text is written back in other encodings.
 * DecodeText lets a byte order mark decide the encoding. Without one it takes the bytes as GB2312,
 * turns to UTF-8 if they are valid there but not in GB2312, and otherwise stays with GB2312 and
 * puts U+FFFD in place of what cannot be read. EncodeText goes the other way and gives no value
 * instead of writing damaged text. The cases sit in tables, and a trace with the case's name or
 * bytes tells which row failed.
 */
#include "engine/text/TextEncoding.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace engine {
namespace {

using namespace std::string_literals;

// The tests need two properties of this text: its characters all exist in GB2312, so it can be
// encoded there, and its UTF-8 bytes are not valid GB2312, so unmarked UTF-8 can be told apart.
const std::string kHistoryText = "日期,对手名称,比分,胜负状态\n2024:3:7,老王,50:42,Win\n";

struct MarkedCase {
    TextEncoding encoding;
    // Held as a std::string with its length, because the UTF-32 marks contain zero bytes that
    // would end a C string early.
    std::string byteOrderMark;
    std::string_view name;
};

// The UTF-32LE mark begins with the two bytes of the UTF-16LE mark. A decoder that tried the
// shorter one first would read FF FE 00 00 as UTF-16LE followed by a NUL character.
const MarkedCase kMarkedCases[] = {
    {TextEncoding::Utf8, "\xEF\xBB\xBF"s, "UTF-8"},
    {TextEncoding::Utf16Le, "\xFF\xFE"s, "UTF-16LE"},
    {TextEncoding::Utf16Be, "\xFE\xFF"s, "UTF-16BE"},
    {TextEncoding::Utf32Le, "\xFF\xFE\x00\x00"s, "UTF-32LE"},
    {TextEncoding::Utf32Be, "\x00\x00\xFE\xFF"s, "UTF-32BE"},
};

TEST(TextEncoding, EveryByteOrderMarkRoundTripsChineseAndAstralText) {
    // The emoji lies above U+FFFF, so it takes a surrogate pair in UTF-16 and four bytes in UTF-8.
    // The CR LF must come back as it was, without newline conversion.
    const std::string text = kHistoryText + "🎯,x\r\n";
    for (const MarkedCase& c : kMarkedCases) {
        SCOPED_TRACE(std::string(c.name));
        const std::optional<std::string> encoded = EncodeText(text, c.encoding);
        ASSERT_TRUE(encoded.has_value());
        // EncodeText writes no mark of its own, so it is put in front here. A second mark would
        // show up as an extra character in the decoded text.
        const DecodedText decoded = DecodeText(c.byteOrderMark + *encoded);
        EXPECT_EQ(decoded.utf8, text);
        EXPECT_EQ(decoded.encoding, c.encoding);
        EXPECT_EQ(EncodingName(decoded.encoding), c.name);
        EXPECT_TRUE(decoded.hadByteOrderMark);
        EXPECT_FALSE(decoded.replacedInvalid);
    }
}

TEST(TextEncoding, ByteOrderMarkAloneIsEmptyText) {
    for (const MarkedCase& c : kMarkedCases) {
        SCOPED_TRACE(std::string(c.name));
        const DecodedText decoded = DecodeText(c.byteOrderMark);
        EXPECT_EQ(decoded.utf8, "");
        EXPECT_EQ(decoded.encoding, c.encoding);
        EXPECT_TRUE(decoded.hadByteOrderMark);
        EXPECT_FALSE(decoded.replacedInvalid);
    }
}

TEST(TextEncoding, WrittenUtf8WithBomReadsBack) {
    const std::string written = Utf8WithBom(kHistoryText);
    EXPECT_EQ(written.substr(0, 3), "\xEF\xBB\xBF");
    const DecodedText decoded = DecodeText(written);
    EXPECT_EQ(decoded.utf8, kHistoryText);
    EXPECT_EQ(decoded.encoding, TextEncoding::Utf8);
    // Empty text still gets its mark, so the result is three bytes long and not empty.
    EXPECT_EQ(Utf8WithBom(""), "\xEF\xBB\xBF");
}

TEST(TextEncoding, UnmarkedBytesAreGb2312) {
    struct Case {
        std::string_view name;
        std::string bytes;
        std::string expected;
    };
    // The bytes C3 A9 are one accented letter in UTF-8 and one Chinese character in GB2312, and
    // GB2312 wins. ASCII and empty input read the same in both and are reported as GB2312 too.
    const Case cases[] = {
        {"date in GB2312", "\xC8\xD5\xC6\xDA,1"s, "日期,1"},
        {"valid in both GB2312 and UTF-8", "\xC3\xA9"s, "茅"},
        {"plain ASCII", "a,b\n"s, "a,b\n"},
        {"empty input", ""s, ""},
        {"history written by a spreadsheet", EncodeText(kHistoryText, TextEncoding::Gb2312).value(), kHistoryText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const DecodedText decoded = DecodeText(c.bytes);
        EXPECT_EQ(decoded.utf8, c.expected);
        EXPECT_EQ(decoded.encoding, TextEncoding::Gb2312);
        EXPECT_FALSE(decoded.hadByteOrderMark);
        EXPECT_FALSE(decoded.replacedInvalid);
    }
    EXPECT_EQ(EncodingName(TextEncoding::Gb2312), "GB2312");
}

TEST(TextEncoding, UnmarkedValidUtf8ThatIsNotGb2312IsReadAsUtf8) {
    // The first character is E6 97 A5 in UTF-8. GB2312 needs a second byte of at least A1, so 97
    // rules it out and UTF-8 is tried.
    const DecodedText decoded = DecodeText(kHistoryText);
    EXPECT_EQ(decoded.utf8, kHistoryText);
    EXPECT_EQ(decoded.encoding, TextEncoding::Utf8);
    EXPECT_FALSE(decoded.hadByteOrderMark);
    EXPECT_FALSE(decoded.replacedInvalid);
}

TEST(TextEncoding, InvalidOrCutOffInputBecomesReplacementCharacters) {
    struct Case {
        std::string_view name;
        std::string bytes;
        std::string expected;
        TextEncoding encoding;
        // Counted in bytes of the input with the mark included: in EF BB BF 61 FF the bad byte is
        // at 4.
        std::size_t firstInvalidOffset;
    };
    // A GB2312 pair in the valid range but without a character becomes one U+FFFD. If the second
    // byte is out of range, just the lead byte is replaced and the next one is read again, which
    // keeps a comma after a stray C8 as a separator. The literals are split because a hex escape
    // swallows any hex digits that follow it.
    const Case cases[] = {
        {"UTF-16 cut in a unit", "\xFF\xFE" "A\0" "B"s, "A\uFFFD", TextEncoding::Utf16Le, 4},
        {"UTF-16 cut in a surrogate pair", "\xFE\xFF" "\0A" "\xD8\x3C"s, "A\uFFFD", TextEncoding::Utf16Be, 4},
        {"UTF-16 lone low surrogate", "\xFF\xFE" "\x00\xDC" "A\0"s, "\uFFFDA", TextEncoding::Utf16Le, 2},
        {"UTF-32 cut in a unit", "\x00\x00\xFE\xFF" "\0\0\0A" "\0\0"s, "A\uFFFD", TextEncoding::Utf32Be, 8},
        {"UTF-32 above U+10FFFF", "\xFF\xFE\x00\x00" "\x00\x00\x11\x00" "B\0\0\0"s, "\uFFFDB", TextEncoding::Utf32Le, 4},
        {"UTF-8 stray and cut-off bytes", "\xEF\xBB\xBF" "a\xFF" "b\xC3"s, "a\uFFFDb\uFFFD", TextEncoding::Utf8, 4},
        {"UTF-8 overlong and surrogate", "\xEF\xBB\xBF" "\xC0\xAF" "x\xED\xA0\x80"s,
         "\uFFFD\uFFFDx\uFFFD\uFFFD\uFFFD", TextEncoding::Utf8, 3},
        {"garbage without mark", "ab\x80\xFF"s, "ab\uFFFD\uFFFD", TextEncoding::Gb2312, 2},
        {"GB2312 cut in a character", "\xC8\xD5\xC6"s, "日\uFFFD", TextEncoding::Gb2312, 2},
        {"GB2312 unassigned pair", "\xAA\xA1,"s, "\uFFFD,", TextEncoding::Gb2312, 0},
        {"GBK-only character", "1\x81\x40"s, "1\uFFFD@", TextEncoding::Gb2312, 1},
        {"stray lead byte keeps the separator", "\xC8,2"s, "\uFFFD,2", TextEncoding::Gb2312, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const DecodedText decoded = DecodeText(c.bytes);
        EXPECT_EQ(decoded.utf8, c.expected);
        EXPECT_EQ(decoded.encoding, c.encoding);
        EXPECT_TRUE(decoded.replacedInvalid);
        EXPECT_EQ(decoded.firstInvalidOffset, c.firstInvalidOffset);
        EXPECT_TRUE(IsValidUtf8(decoded.utf8));
    }
}

TEST(TextEncoding, EncodingRefusesWhatItCannotWrite) {
    EXPECT_FALSE(EncodeText("\xFF", TextEncoding::Utf16Le).has_value());
    // Invalid input is refused even when the target is UTF-8 itself, so the bytes are checked and
    // not merely copied.
    EXPECT_FALSE(EncodeText("\xFF", TextEncoding::Utf8).has_value());
    EXPECT_FALSE(EncodeText("🎯", TextEncoding::Gb2312).has_value());
    EXPECT_EQ(EncodeText("日期", TextEncoding::Gb2312), "\xC8\xD5\xC6\xDA");
}

TEST(Utf8, ValidityFollowsTheUnicodeRules) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    // The rows sit at the edges of the rules: E0 80 AF is a three-byte spelling of U+002F, C1 BF a
    // two-byte one of U+007F, and ED BF BF would be the surrogate U+DFFF.
    const Case cases[] = {
        {"", true},
        {"a\0b"s, true},
        {"日期", true},
        {"\xF4\x8F\xBF\xBF", true},  // U+10FFFF
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xE0\x80\xAF", false},      // overlong
        {"\xC1\xBF", false},          // overlong
        {"\xED\xBF\xBF", false},      // surrogate
        {"\xE6\x97", false},          // cut off
        {"\x80", false},              // lone continuation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
    }
}

}  // namespace
}  // namespace engine
