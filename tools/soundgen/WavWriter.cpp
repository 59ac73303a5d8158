/*
 * Builds a complete WAVE file in memory, a 44-byte header followed by the samples, and writes it
 * out in one go.
 */
#include "tools/soundgen/WavWriter.h"

#include <fstream>

namespace soundgen {
namespace {

// Low byte first, as RIFF requires, whatever the machine's own byte order.
void PutU16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}

void PutU32(std::string& out, std::uint32_t value) {
    PutU16(out, value & 0xffff);
    PutU16(out, value >> 16);
}

}  // namespace

std::string WavWriter::Bytes(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    PutU32(out, 36 + dataSize);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * 2);  // bytes a second
    PutU16(out, 2);                                           // bytes a frame
    PutU16(out, 16);                                          // bits a sample
    out += "data";
    PutU32(out, dataSize);
    // The cast keeps the two's complement bits, so -1 is stored as ff ff.
    for (const std::int16_t sample : samples) PutU16(out, static_cast<std::uint16_t>(sample));
    return out;
}

bool WavWriter::Write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << Bytes(samples, sampleRate);
    // A failed open leaves the stream in a failed state, so it is reported here too.
    return static_cast<bool>(file);
}

}  // namespace soundgen
