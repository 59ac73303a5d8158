#pragma once

#include <iconv.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Owns one iconv conversion between two encodings named as iconv names them ("GB2312", "UTF-8").
class IconvConverter {
public:
    enum class Stop {
        Done,        // the whole input was converted
        Invalid,     // the input at `consumed` is not a character of the source encoding
        Incomplete,  // the input ends inside a character
    };
    struct Result {
        std::size_t consumed;
        Stop stop;
    };

    // Lifetime
    IconvConverter(const char* toEncoding, const char* fromEncoding);
    ~IconvConverter();
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;
    bool IsOpen() const;

    // Converting: appends what it converted to `out` and stops at the first problem.
    Result Convert(std::string_view input, std::string& out);

private:
    Stop Finish(std::string& out);

    iconv_t _descriptor;
};

}  // namespace engine
