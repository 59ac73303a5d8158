#include "engine/text/IconvConverter.h"

#include <cerrno>
#include <cstdint>

namespace engine {
namespace {

const iconv_t kNotOpen = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));
const std::size_t kIconvFailed = static_cast<std::size_t>(-1);

}  // namespace

IconvConverter::IconvConverter(const char* toEncoding, const char* fromEncoding)
    : _descriptor(iconv_open(toEncoding, fromEncoding)) {}

IconvConverter::~IconvConverter() {
    if (IsOpen()) iconv_close(_descriptor);
}

bool IconvConverter::IsOpen() const { return _descriptor != kNotOpen; }

// Ends the output in the initial shift state, for encodings that have one, so the next
// conversion starts clean.
IconvConverter::Stop IconvConverter::Finish(std::string& out) {
    char buffer[64];
    char* next = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(_descriptor, nullptr, nullptr, &next, &outLeft);
    out.append(buffer, static_cast<std::size_t>(next - buffer));
    return Stop::Done;
}

IconvConverter::Result IconvConverter::Convert(std::string_view input, std::string& out) {
    // iconv takes a non-const input pointer but never writes through it.
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char buffer[4096];
    while (true) {
        char* next = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t status = iconv(_descriptor, &in, &inLeft, &next, &outLeft);
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(next - buffer));
        const std::size_t consumed = input.size() - inLeft;
        if (status != kIconvFailed) return {consumed, Finish(out)};
        if (error == E2BIG) continue;
        return {consumed, error == EINVAL ? Stop::Incomplete : Stop::Invalid};
    }
}

}  // namespace engine
