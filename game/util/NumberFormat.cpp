#include "game/util/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "uifw/text/Translations.h"

namespace NumberFormat {
namespace {

// `digits` decimals after the point; the whole part grouped by threes, in the language's symbols.
void Format(double value, int digits, std::span<char> out) {
    if (out.empty()) return;
    const double scale = digits == 0 ? 1.0 : 10.0;
    double scaled = std::round(std::fabs(value) * scale);  // std::round goes half away from zero
    if (!std::isfinite(scaled)) scaled = 0;
    const bool negative = value < 0 && scaled > 0;
    const auto units = static_cast<unsigned long long>(scaled);
    const unsigned long long whole = units / static_cast<unsigned long long>(scale);

    char plain[32];
    const int length = std::snprintf(plain, sizeof plain, "%llu", whole);
    // The language's symbols are short (a table refuses longer ones), so seven groups fit.
    const std::string& thousands = uifw::Translations::Thousands();
    const std::string& point = uifw::Translations::Decimal();
    char grouped[128];
    std::size_t at = 0;
    const auto put = [&grouped, &at](const std::string& symbol) {
        for (const char c : symbol) grouped[at++] = c;
    };
    if (negative) grouped[at++] = '-';
    for (int i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0) put(thousands);
        grouped[at++] = plain[i];
    }
    if (digits > 0) {
        put(point);
        grouped[at++] = static_cast<char>('0' + units % 10);
    }
    grouped[at] = '\0';
    std::snprintf(out.data(), out.size(), "%s", grouped);
}

}  // namespace

void N0(double value, std::span<char> out) { Format(value, 0, out); }
void N1(double value, std::span<char> out) { Format(value, 1, out); }

}  // namespace NumberFormat
