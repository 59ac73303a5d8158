/*
 * Turns the bytes of a text file into UTF-8, and UTF-8 text into a chosen encoding. DecodeText
 * looks for a byte order mark and, if there is one, runs the matching decoder on what follows it;
 * otherwise the bytes go through iconv as GB2312, with UTF-8 as the fallback. The decoders write
 * into a Utf8Writer, which also notes replacements, and Finish turns its state into the result.
 * Decoding replaces what it cannot read, while EncodeText gives up and returns nothing.
 */
#include "engine/text/TextEncoding.h"

#include "engine/system/Log.h"
#include "engine/text/IconvConverter.h"
#include "engine/text/Utf8.h"
#include "engine/text/Utf8Writer.h"

#include <array>

namespace engine {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

struct ByteOrderMark {
    TextEncoding encoding;
    // The UTF-32 marks need an explicit length, since a view made from a plain literal would end
    // at the first zero byte.
    std::string_view bytes;
};

// UTF-32 LE comes before UTF-16 LE: FF FE 00 00 starts both.
constexpr std::array<ByteOrderMark, 5> kByteOrderMarks{{
    {TextEncoding::Utf8, kUtf8Bom},
    {TextEncoding::Utf32Le, std::string_view("\xFF\xFE\x00\x00", 4)},
    {TextEncoding::Utf32Be, std::string_view("\x00\x00\xFE\xFF", 4)},
    {TextEncoding::Utf16Le, "\xFF\xFE"},
    {TextEncoding::Utf16Be, "\xFE\xFF"},
}};

const ByteOrderMark* FindByteOrderMark(std::string_view bytes) {
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        if (bytes.starts_with(mark.bytes)) return &mark;
    }
    return nullptr;
}

// Surrogates are halves of UTF-16 pairs and not characters, so one standing alone is invalid in
// UTF-16 and any is invalid in UTF-32.
bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The caller makes sure that `width` bytes exist at `position`. Bytes are folded in from the most
// significant down, so little-endian input is indexed from its last byte: 2D 4E with width 2 reads
// 4E, then 2D, giving 0x4E2D.
char32_t ReadUnit(std::string_view bytes, std::size_t position, std::size_t width, bool bigEndian) {
    char32_t unit = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t index = bigEndian ? i : width - 1 - i;
        // The cast keeps bytes from 0x80 up from being sign-extended into the higher bits.
        unit = (unit << 8) | static_cast<unsigned char>(bytes[position + index]);
    }
    return unit;
}

void DecodeUtf8(std::string_view bytes, std::size_t start, Utf8Writer& writer) {
    for (std::size_t position = start; position < bytes.size();) {
        const Utf8Step step = ReadUtf8(bytes, position);
        if (step.valid) {
            writer.AppendValid(bytes.substr(position, step.length));
        } else {
            // The position counts from the start of the input, not from `start`, so reported
            // offsets include the mark.
            writer.AppendReplacement(position);
        }
        // An invalid step also has a length of at least 1, so the loop moves on and ends.
        position += step.length;
    }
}

void DecodeUtf16(std::string_view bytes, std::size_t start, bool bigEndian, Utf8Writer& writer) {
    std::size_t position = start;
    while (position + 2 <= bytes.size()) {
        const char32_t unit = ReadUnit(bytes, position, 2, bigEndian);
        if (!IsSurrogate(unit)) {
            writer.Append(unit);
            position += 2;
            continue;
        }
        // The size test stands before the second ReadUnit, so a high surrogate at the very end is
        // not read past.
        const bool pairFollows = IsHighSurrogate(unit) && position + 4 <= bytes.size() &&
                                 IsLowSurrogate(ReadUnit(bytes, position + 2, 2, bigEndian));
        if (pairFollows) {
            const char32_t low = ReadUnit(bytes, position + 2, 2, bigEndian);
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            writer.Append(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            position += 4;
        } else {
            writer.AppendReplacement(position);
            // Skips only the unpaired unit, so the unit after it is still decoded in its own
            // right.
            position += 2;
        }
    }
    if (position < bytes.size()) writer.AppendReplacement(position);  // a lone trailing byte
}

void DecodeUtf32(std::string_view bytes, std::size_t start, bool bigEndian, Utf8Writer& writer) {
    std::size_t position = start;
    for (; position + 4 <= bytes.size(); position += 4) {
        const char32_t value = ReadUnit(bytes, position, 4, bigEndian);
        if (value > 0x10FFFF || IsSurrogate(value)) {
            writer.AppendReplacement(position);
        } else {
            writer.Append(value);
        }
    }
    if (position < bytes.size()) writer.AppendReplacement(position);  // a cut-off last unit
}

bool IsGb2312Byte(unsigned char byte) { return byte >= 0xA1 && byte <= 0xFE; }

// A pair shaped like a GB2312 character but unassigned is one bad character; anything else
// drops only its first byte, so an ASCII byte after a stray lead byte survives.
std::size_t InvalidGb2312Length(std::string_view bytes, std::size_t position) {
    const bool pairShaped = position + 1 < bytes.size() && IsGb2312Byte(bytes[position]) &&
                            IsGb2312Byte(bytes[position + 1]);
    return pairShaped ? 2 : 1;
}

// Works in rounds: iconv converts up to the first problem, that text is kept, one replacement
// marks the bad spot, and the next round starts behind it. Convert counts from the start of the
// piece it is given, so adding `consumed` keeps `position` an offset into the whole input.
void DecodeGb2312(std::string_view bytes, IconvConverter& converter, Utf8Writer& writer) {
    std::size_t position = 0;
    std::string converted;
    while (position < bytes.size()) {
        converted.clear();
        const IconvConverter::Result result = converter.Convert(bytes.substr(position), converted);
        writer.AppendValid(converted);
        position += result.consumed;
        if (result.stop == IconvConverter::Stop::Done) return;
        writer.AppendReplacement(position);
        // An incomplete ending takes all the remaining bytes, so a cut-off last character becomes
        // one replacement and the loop ends.
        position += result.stop == IconvConverter::Stop::Incomplete ? bytes.size() - position
                                                                    : InvalidGb2312Length(bytes, position);
    }
}

DecodedText Finish(Utf8Writer& writer, TextEncoding encoding, bool hadByteOrderMark) {
    DecodedText decoded;
    // The replacement details are read before Take, so they do not depend on the state it leaves
    // the writer in.
    decoded.replacedInvalid = writer.Replaced();
    decoded.firstInvalidOffset = writer.FirstReplacedOffset();
    decoded.utf8 = writer.Take();
    decoded.encoding = encoding;
    decoded.hadByteOrderMark = hadByteOrderMark;
    return decoded;
}

DecodedText DecodeMarked(std::string_view bytes, const ByteOrderMark& mark) {
    Utf8Writer writer;
    // Decoding starts behind the mark, which keeps it out of the text.
    const std::size_t start = mark.bytes.size();
    switch (mark.encoding) {
        case TextEncoding::Utf8: DecodeUtf8(bytes, start, writer); break;
        case TextEncoding::Utf16Le: DecodeUtf16(bytes, start, false, writer); break;
        case TextEncoding::Utf16Be: DecodeUtf16(bytes, start, true, writer); break;
        case TextEncoding::Utf32Le: DecodeUtf32(bytes, start, false, writer); break;
        case TextEncoding::Utf32Be: DecodeUtf32(bytes, start, true, writer); break;
        case TextEncoding::Gb2312: break;  // has no byte order mark
    }
    return Finish(writer, mark.encoding, true);
}

DecodedText DecodeUnmarkedUtf8(std::string_view bytes) {
    Utf8Writer writer;
    DecodeUtf8(bytes, 0, writer);
    return Finish(writer, TextEncoding::Utf8, false);
}

DecodedText DecodeUnmarked(std::string_view bytes) {
    IconvConverter converter("UTF-8", "GB2312");
    if (!converter.IsOpen()) {
        Log::Error("GB2312 conversion is not available; reading the text as UTF-8");
        return DecodeUnmarkedUtf8(bytes);
    }
    Utf8Writer writer;
    DecodeGb2312(bytes, converter, writer);
    // Both tests are needed: bytes that convert without a replacement stay GB2312 even if they are
    // valid UTF-8 too, and bytes invalid in both keep the GB2312 reading with its replacements.
    // Plain ASCII is therefore reported as GB2312.
    if (writer.Replaced() && IsValidUtf8(bytes)) return DecodeUnmarkedUtf8(bytes);
    return Finish(writer, TextEncoding::Gb2312, false);
}

}  // namespace

DecodedText DecodeText(std::string_view bytes) {
    const ByteOrderMark* mark = FindByteOrderMark(bytes);
    return mark ? DecodeMarked(bytes, *mark) : DecodeUnmarked(bytes);
}

std::string_view EncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8: return "UTF-8";
        case TextEncoding::Utf16Le: return "UTF-16LE";
        case TextEncoding::Utf16Be: return "UTF-16BE";
        case TextEncoding::Utf32Le: return "UTF-32LE";
        case TextEncoding::Utf32Be: return "UTF-32BE";
        case TextEncoding::Gb2312: return "GB2312";
    }
    // Reached only by a value outside the enumerators.
    return "unknown";
}

std::string Utf8WithBom(std::string_view utf8) {
    std::string text(kUtf8Bom);
    text += utf8;
    return text;
}

std::optional<std::string> EncodeText(std::string_view utf8, TextEncoding encoding) {
    if (!IsValidUtf8(utf8)) return std::nullopt;
    if (encoding == TextEncoding::Utf8) return std::string(utf8);
    // The name is copied into a string because iconv_open needs a terminated one, which a view
    // does not promise. The temporary lives until the constructor has returned.
    IconvConverter converter(std::string(EncodingName(encoding)).c_str(), "UTF-8");
    if (!converter.IsOpen()) return std::nullopt;
    std::string encoded;
    // Any stop but Done discards the partial output, so the caller never gets shortened text.
    if (converter.Convert(utf8, encoded).stop != IconvConverter::Stop::Done) return std::nullopt;
    return encoded;
}

}  // namespace engine
