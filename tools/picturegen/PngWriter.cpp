/*
 * Turns a canvas into a PNG without compressing it. Encode puts a filter byte before each row,
 * Stored wraps the result as a zlib stream, and Chunk frames every part with its length and
 * checksum. The bytes depend on nothing but the size and the pixels, so equal canvases give equal
 * files.
 */
#include "tools/picturegen/PngWriter.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace picturegen {

namespace {

// Most significant byte first, as PNG and the Adler-32 check want it.
void Put32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        // The bracket is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied only then.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    out += typed;
    // The checksum covers the type and the data but not the length.
    Put32(out, Crc32(typed));
}

// A zlib stream of stored blocks, with its Adler-32 check.
std::string Stored(const std::string& raw) {
    constexpr std::size_t kMaxBlock = 65535;
    std::string out = "\x78\x01";
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(kMaxBlock, raw.size() - at);
        // The flag marks the last block: 70000 bytes make one of 65535 with 0 and one of 4465 with
        // 1. The loop tests at its end, so empty input still gets one closing block.
        out += static_cast<char>(at + length == raw.size() ? 1 : 0);
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        // The length is repeated with its bits inverted, low byte first like the length itself.
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>((~length >> 8) & 0xFF);
        out.append(raw, at, length);
        at += length;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (const char c : raw) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521;
        b = (b + a) % 65521;
    }
    Put32(out, (b << 16) | a);
    return out;
}

}  // namespace

std::string PngWriter::Encode(const Canvas& canvas) {
    std::string header;
    Put32(header, static_cast<std::uint32_t>(canvas.width()));
    Put32(header, static_cast<std::uint32_t>(canvas.height()));
    // The explicit 5 is needed because the text holds zero bytes, and the first would otherwise
    // end it.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter choice, no interlace
    // Each row: filter type 0 (none), then its pixels.
    const auto rowBytes = static_cast<std::size_t>(canvas.width()) * 4;
    std::string raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(canvas.height()));
    for (int y = 0; y < canvas.height(); ++y) {
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(canvas.rgba().data()) + rowBytes * static_cast<std::size_t>(y), rowBytes);
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", Stored(raw));
    Chunk(png, "IEND", {});
    return png;
}

bool PngWriter::Write(const std::string& path, const Canvas& canvas) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string png = Encode(canvas);
    file.write(png.data(), static_cast<std::streamsize>(png.size()));
    // A failed open leaves the stream in its failed state through the write, so this one test
    // covers both.
    return static_cast<bool>(file);
}

}  // namespace picturegen
