/*
 * Holds the language in use and passes it to the translations. EnsureLoaded fills language_ from
 * the store once, and the other methods reach it through Language() or load it themselves. Choose
 * is the one place that writes the setting; ChooseNext and the inspector go through it. A language
 * taken from the system is not stored, so it is worked out again at the next load.
 */
#include "game/data/LanguageSetting.h"

#include <algorithm>
#include <vector>

#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "uifw/text/SystemLanguage.h"
#include "uifw/text/Translations.h"

namespace {

bool IsShippedLanguage(const std::vector<std::string>& shipped, const std::string& language) {
    return std::find(shipped.begin(), shipped.end(), language) != shipped.end();
}

std::string SystemOrDefaultLanguage(const std::vector<std::string>& shipped) {
    const std::string system = uifw::SystemLanguage::FromEnvironment(shipped);
    return system.empty() ? uifw::Translations::kDefaultLanguage : system;
}

}  // namespace

const std::string& LanguageSetting::Language() {
    EnsureLoaded();
    return language_;
}

bool LanguageSetting::Choose(const std::string& language) {
    EnsureLoaded();
    // Checked before anything changes, so a refused language leaves the setting, the translations
    // and the store as they were.
    if (!IsShippedLanguage(uifw::Translations::Shipped(), language)) return false;
    language_ = language;
    uifw::Translations::Use(language_);
    engine::Prefs::SetString(kLanguageKey, language_);
    return true;
}

void LanguageSetting::ChooseNext() {
    const std::vector<std::string> shipped = uifw::Translations::Shipped();
    if (shipped.empty()) return;
    const auto current = std::find(shipped.begin(), shipped.end(), Language());
    // Wraps round at the end: with three languages, the third leads back to the first. A current
    // language that is not in the list also leads to the first.
    const auto next = current == shipped.end() || current + 1 == shipped.end() ? shipped.begin() : current + 1;
    Choose(*next);
}

void LanguageSetting::Apply() { uifw::Translations::Use(Language()); }

void LanguageSetting::RegisterInspectables() {
    engine::Inspector::Register(
        "LanguageSetting.Language",
        [](engine::Inspector::Indices) -> std::optional<engine::InspectValue> { return Language(); },
        [](engine::Inspector::Indices, const engine::InspectValue& value) -> std::string {
            const std::string* language = std::get_if<std::string>(&value);
            if (!language || !Choose(*language)) return "LanguageSetting.Language takes a shipped language";
            // The new language is already in use at this point; what is reported is that its write
            // to the store has not gone through.
            if (engine::Prefs::Store().IsPending(kLanguageKey)) return "store: " + engine::Prefs::Store().WriteError();
            return {};
        });
}

const engine::RunState::Registration LanguageSetting::runState_("LanguageSetting", &LanguageSetting::ResetRunState);

void LanguageSetting::ResetRunState() {
    loaded_ = false;
    language_.clear();
}

void LanguageSetting::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    const std::vector<std::string> shipped = uifw::Translations::Shipped();
    const std::string stored = engine::Prefs::GetString(kLanguageKey, "");
    // Having no stored choice is normal and gets no warning, unlike a stored language that is not
    // shipped.
    if (stored.empty() || IsShippedLanguage(shipped, stored)) {
        language_ = stored.empty() ? SystemOrDefaultLanguage(shipped) : stored;
        return;
    }
    language_ = SystemOrDefaultLanguage(shipped);
    // Only the value in memory is replaced. The stored one stays until Choose writes over it, so
    // the warning returns at each load until then.
    engine::Log::Warning("profile: \"" + std::string(kLanguageKey) + "\" holds \"" + stored +
                         "\", a language the game does not ship; reading it as \"" + language_ + "\"");
}
