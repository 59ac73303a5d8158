/*
 * Turns the words after a script's verb into typed values by position. Each reader returns a
 * usable default when a word does not fit and records why, so a parse function can read all its
 * arguments in one go and the caller checks error() once at the end. Positions are not checked
 * against size(), so the argument count has to be settled before reading.
 */
#include "app/headless/ScriptArguments.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>

namespace {

bool LooksNumeric(const std::string& text) {
    return !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.');
}

bool LooksFractional(const std::string& text) { return text.find_first_of(".eE") != std::string::npos; }

}  // namespace

std::string ScriptArguments::Name(std::size_t i) { return tokens_[i].text; }

std::string ScriptArguments::Text(std::size_t i) {
    if (!tokens_[i].quoted) Fail("expected a quoted text, found " + tokens_[i].text);
    return tokens_[i].text;
}

float ScriptArguments::Float(std::size_t i) { return ReadNumber<float>(i, "a number"); }
double ScriptArguments::Double(std::size_t i) { return ReadNumber<double>(i, "a number"); }
int ScriptArguments::Int(std::size_t i) { return ReadNumber<int>(i, "a whole number"); }
std::uint64_t ScriptArguments::Unsigned(std::size_t i) { return ReadNumber<std::uint64_t>(i, "a whole number from 0"); }

engine::InspectValue ScriptArguments::Value(std::size_t i) {
    const ScriptToken& token = tokens_[i];
    if (token.quoted) return token.text;
    if (token.text == "true") return true;
    if (token.text == "false") return false;
    // Words such as nan, inf or +5 stop here as bad values, because a number has to start with a
    // digit, a minus or a point.
    if (!LooksNumeric(token.text)) {
        Fail("bad value " + token.text + " (a value is a number, true, false or a quoted string)");
        return 0;
    }
    // The spelling picks the type: 3 becomes an int, while 3.0 and 3e0 become floats.
    if (LooksFractional(token.text)) return Float(i);
    return Int(i);
}

void ScriptArguments::Require(bool condition, const std::string& reason) {
    if (!condition) Fail(reason);
}

template <class Number>
Number ScriptArguments::ReadNumber(std::size_t i, const char* what) {
    const ScriptToken& token = tokens_[i];
    const std::string& text = token.text;
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be used up: 12x parses as 12 but leaves end before the x, so it is
    // refused. A value outside the type's range sets ec.
    bool good = !token.quoted && ec == std::errc() && end == text.data() + text.size();
    // from_chars accepts "inf" and "nan" for floating types, so those are turned away here.
    if constexpr (std::is_floating_point_v<Number>) good = good && std::isfinite(value);
    if (!good) {
        Fail("bad number " + (token.quoted ? "\"" + text + "\"" : text) + " (expected " + what + ")");
        return Number{};
    }
    return value;
}

void ScriptArguments::Fail(std::string reason) {
    // Only the first reason is kept; later ones may merely follow from the default returned after
    // it.
    if (error_.empty()) error_ = std::move(reason);
}
