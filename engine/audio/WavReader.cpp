/*
 * Turns the bytes of a WAVE file already in memory into an AudioClip of signed 16-bit samples.
 * Read checks the file header, has FindChunks locate the format and sound chunks as views into the
 * caller's bytes, and checks the format fields before it converts a single sample. A failure at
 * any of these stages gives a null result, with the reason in the error text.
 */
#include "engine/audio/WavReader.h"

#include <cstdint>
#include <optional>

namespace engine {
namespace {

// Assembles a little-endian value, so the bytes 44 AC 00 00 (hex) give 0xAC44, or 44100. The cast
// through unsigned char keeps a byte of 0x80 or more from being sign-extended over its neighbours.
// Nothing is bounds-checked here: the caller makes sure that four bytes exist at the offset.
std::uint32_t U32(std::string_view bytes, std::size_t at) {
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

std::uint16_t U16(std::string_view bytes, std::size_t at) {
    const auto b = [&](std::size_t i) { return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at + i])); };
    return static_cast<std::uint16_t>(b(0) | b(1) << 8);
}

struct Chunks {
    std::optional<std::string_view> format;
    std::optional<std::string_view> data;
};

// The "fmt " and "data" chunks; chunks of other kinds are skipped.
bool FindChunks(std::string_view bytes, Chunks& chunks, std::string& error) {
    // The chunks start after "RIFF", a four-byte size and "WAVE".
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees that body is at most bytes.size(), so this subtraction
        // cannot wrap, whatever size the file claims.
        if (size > bytes.size() - body) {
            error = "the \"" + std::string(id) + "\" chunk runs past the end of the file";
            return false;
        }
        // The first chunk of each kind wins; later duplicates are passed over.
        if (id == "fmt " && !chunks.format) chunks.format = bytes.substr(body, size);
        if (id == "data" && !chunks.data) chunks.data = bytes.substr(body, size);
        // A body at 20 with size 5 puts the next chunk at 26. If the pad byte of the last chunk is
        // absent, the position lands past the end and the loop simply stops.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!chunks.format) error = "no \"fmt \" chunk";
    else if (!chunks.data) error = "no \"data\" chunk";
    return chunks.format && chunks.data;
}

}  // namespace

std::unique_ptr<AudioClip> WavReader::Read(const std::string& name, std::string_view bytes, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    Chunks chunks;
    if (!FindChunks(bytes, chunks, error)) return nullptr;
    const std::string_view format = *chunks.format;
    // The fields read below reach up to byte 15, so 16 bytes are the least that U16 and U32 can
    // work on.
    if (format.size() < 16) {
        error = "the \"fmt \" chunk is too short";
        return nullptr;
    }
    const unsigned encoding = U16(format, 0);
    const unsigned channels = U16(format, 2);
    const std::uint32_t sampleRate = U32(format, 4);
    const unsigned blockAlign = U16(format, 12);
    const unsigned bits = U16(format, 14);
    // The order matters: once the block size has matched, it is 1, 2 or 4 (16-bit stereo: 2 * 16 /
    // 8 = 4), so the divisions that follow never divide by zero. The outcome is read from the
    // error text itself, which must therefore be empty when Read is called.
    if (encoding != 1) error = "encoding " + std::to_string(encoding) + " is not plain PCM (1)";
    else if (channels != 1 && channels != 2) error = std::to_string(channels) + " channels: only mono and stereo are read";
    else if (bits != 8 && bits != 16) error = std::to_string(bits) + " bits a sample: only 8 and 16 are read";
    else if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate)
        error = "sample rate " + std::to_string(sampleRate) + " Hz: only " + std::to_string(kMinSampleRate) + " to " +
                std::to_string(kMaxSampleRate) + " Hz are read";
    else if (blockAlign != channels * bits / 8)
        error = "block size " + std::to_string(blockAlign) + " does not fit " + std::to_string(channels) + " channels of " +
                std::to_string(bits) + " bits";
    else if (chunks.data->size() % blockAlign != 0) error = "the sound data ends inside a sample";
    else if (chunks.data->size() / blockAlign > kMaxSeconds * sampleRate)
        error = "the sound is longer than " + std::to_string(kMaxSeconds) + " seconds";
    if (!error.empty()) return nullptr;

    const std::string_view data = *chunks.data;
    std::vector<std::int16_t> samples;
    if (bits == 8) {
        // Scaling by 256 fills the 16-bit range: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        samples.reserve(data.size());
        // 8-bit samples are unsigned, centred on 128.
        for (const char byte : data)
            samples.push_back(static_cast<std::int16_t>((static_cast<int>(static_cast<unsigned char>(byte)) - 128) * 256));
    } else {
        samples.reserve(data.size() / 2);
        // The data is a whole number of blocks, and those are 2 or 4 bytes here, so i + 1 stays in
        // range.
        for (std::size_t i = 0; i < data.size(); i += 2) samples.push_back(static_cast<std::int16_t>(U16(data, i)));
    }
    return std::make_unique<AudioClip>(name, static_cast<int>(sampleRate), static_cast<int>(channels), std::move(samples));
}

}  // namespace engine
