#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace uifw {

// The language the system asks for, among the shipped ones: from the locale's variables in the
// order POSIX reads them for messages (LC_ALL, LC_MESSAGES, LANG), the first that is set.
class SystemLanguage {
public:
    // The shipped language for a locale name ("zh_CN.UTF-8" -> "zh-Hans", "en_GB" -> "en");
    // empty when none fits ("C", "POSIX", a language without a table).
    static std::string ForLocale(std::string_view locale, const std::vector<std::string>& shipped);
    // The same for the locale of this process's environment.
    static std::string FromEnvironment(const std::vector<std::string>& shipped);
};

}  // namespace uifw
