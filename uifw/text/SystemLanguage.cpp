/*
 * Turns a locale name into one of the shipped languages, or an empty string when none fits.
 * FromEnvironment chooses the variable; ForLocale takes its value apart in lower case and looks
 * the result up in the shipped list.
 */
#include "uifw/text/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace uifw {
namespace {

std::string LowerCased(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, which a plain char may hold, hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsShippedLocaleLanguage(const std::vector<std::string>& shipped, const std::string& language) {
    return std::find(shipped.begin(), shipped.end(), language) != shipped.end();
}

// Chinese is shipped by script: the mainland's and Singapore's locales (and a bare "zh") read
// Simplified characters; Taiwan's, Hong Kong's and Macau's read Traditional ones.
std::string ChineseScript(const std::string& region, const std::string& modifier) {
    // A script named by the modifier wins over the region: "zh_TW@hans" gives "zh-Hans".
    if (modifier == "hant") return "zh-Hant";
    if (modifier == "hans") return "zh-Hans";
    if (region == "tw" || region == "hk" || region == "mo") return "zh-Hant";
    return "zh-Hans";
}

}  // namespace

std::string SystemLanguage::ForLocale(std::string_view locale, const std::vector<std::string>& shipped) {
    // language[_REGION][.charset][@modifier]
    const std::string whole = LowerCased(locale);
    const std::size_t modifierAt = whole.find('@');
    const std::string modifier = modifierAt == std::string::npos ? std::string() : whole.substr(modifierAt + 1);
    // The name ends at the first '.' or '@'. A sign that is absent is npos, the largest value, so
    // min picks the other: "en_GB.UTF-8" leaves "en_gb", then language "en" and region "gb".
    const std::string name = whole.substr(0, std::min(whole.find('.'), modifierAt));
    const std::size_t regionAt = name.find_first_of("_-");
    const std::string language = name.substr(0, regionAt);
    const std::string region = regionAt == std::string::npos ? std::string() : name.substr(regionAt + 1);
    if (language.empty() || language == "c" || language == "posix") return {};
    const std::string wanted = language == "zh" ? ChineseScript(region, modifier) : language;
    return IsShippedLocaleLanguage(shipped, wanted) ? wanted : std::string();
}

std::string SystemLanguage::FromEnvironment(const std::vector<std::string>& shipped) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return ForLocale(value, shipped);
    return {};
}

}  // namespace uifw
