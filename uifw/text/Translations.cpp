/*
 * Holds the language in use with its table, and turns default words into that language. The table
 * is read by Use, or by TableInUse on the first lookup; without one, the default words pass
 * through. Say looks up a single key, Compose looks up a pattern and then fills it, and Shown
 * chooses between them for a Text. What Say returns may point into the table, so it must not be
 * kept across a call of Use.
 */
#include "uifw/text/Translations.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "uifw/text/TranslationTable.h"
#include "uifw/widgets/Text.h"

namespace uifw {
namespace {

struct LanguageInUse {
    std::string language = Translations::kDefaultLanguage;
    std::optional<TranslationTable> table;  // none until a table is read, or when it could not be
    bool tried = false;                     // the default table is read on first use
    // Keys already logged as missing. Use leaves the set as it is, so a key logged under one
    // language is not logged again under the next.
    std::set<std::string, std::less<>> namedMissing;
};

LanguageInUse& InUse() {
    static LanguageInUse inUse;
    return inUse;
}

const TranslationTable* TableInUse() {
    LanguageInUse& inUse = InUse();
    // Use sets `tried` even when the read fails, so a missing file is tried and logged once, not
    // at each lookup.
    if (!inUse.tried) Translations::Use(inUse.language);
    return inUse.table ? &*inUse.table : nullptr;
}

// Clears the table and `tried` along with the language, so the next lookup reads the default table
// afresh.
void ResetLanguageInUse() { InUse() = LanguageInUse{}; }
const engine::RunState::Registration languageInUseRunState("uifw::Translations", &ResetLanguageInUse);

// "{N}" in `pattern` replaced by the Nth argument; braces around anything else stay as they are.
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& arguments) {
    // With the single argument "7", "Score {0}" gives "Score 7", "{a}" stays as it is and "{5}"
    // vanishes. Inserted arguments are not scanned again, so braces inside a player's name are
    // left alone.
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
        const std::string_view inside =
            close == std::string_view::npos ? std::string_view() : pattern.substr(at + 1, close - at - 1);
        // Two digits at most keep std::stoi within range, with 99 as the highest index.
        const bool isIndex = !inside.empty() && inside.size() <= 2 &&
                             std::all_of(inside.begin(), inside.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!isIndex) {
            // Copies just this one character and scans on from the next, so "{{0}" keeps its first
            // brace and still fills the rest.
            out += pattern[at++];
            continue;
        }
        const auto index = static_cast<std::size_t>(std::stoi(std::string(inside)));
        if (index < arguments.size()) out += arguments[index];
        at = close + 1;
    }
    return out;
}

// Strings with static lifetime, because Thousands and Decimal return references.
const std::string kDefaultThousands = ",";
const std::string kDefaultDecimal = ".";

}  // namespace

std::vector<std::string> Translations::Shipped() {
    std::vector<std::string> languages;
    std::error_code failed;
    const std::filesystem::path folder = engine::AppPaths::ContentDirectory() + "/translations";
    // With the error code, a missing folder gives an empty range instead of an exception, and so
    // an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, failed))
        if (entry.is_regular_file(failed) && entry.path().extension() == ".json")
            languages.push_back(entry.path().stem().string());
    // The order in which a directory is listed is unspecified; sorting makes it stable.
    std::sort(languages.begin(), languages.end());
    return languages;
}

bool Translations::Use(const std::string& language) {
    LanguageInUse& inUse = InUse();
    inUse.language = language;
    inUse.tried = true;
    std::string error;
    // A failed read also drops the table used before, while Language() reports the language asked
    // for.
    inUse.table = TranslationTable::Read(language, error);
    if (!inUse.table) engine::Log::Error("translations: " + error + "; the default texts are shown");
    return inUse.table.has_value();
}

const std::string& Translations::Language() { return InUse().language; }

std::string Translations::NameOf(const std::string& language) {
    // The language in use answers from its loaded table; another one has its file read at each
    // call, and a failure falls back to the file name.
    if (language == Language()) {
        if (const TranslationTable* table = TableInUse()) return table->name();
        return language;
    }
    std::string ignored;
    const auto table = TranslationTable::Read(language, ignored);
    return table ? table->name() : language;
}

bool Translations::IsKey(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are parts of non-ASCII characters in UTF-8 and count as letters.
        // "12:30" is no key, "Level 3" is.
        return byte >= 0x80 || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    });
}

std::string_view Translations::Say(std::string_view key) {
    if (!IsKey(key)) return key;
    const TranslationTable* table = TableInUse();
    if (!table) return key;
    if (const std::string* words = table->Find(key)) return *words;
    LanguageInUse& inUse = InUse();
    // insert reports whether the key was new, which limits the warning to the first time.
    if (inUse.namedMissing.insert(std::string(key)).second)
        engine::Log::Warning("translations: " + TranslationTable::FileOf(inUse.language) + " has no \"" +
                             std::string(key) + "\"; the default text is shown");
    return key;
}

std::string Translations::Compose(std::string_view pattern, const std::vector<std::string>& arguments,
                                  Arguments kind) {
    if (kind == Arguments::AsTheyAre) return FillPattern(Say(pattern), arguments);
    std::vector<std::string> said;
    // Here the arguments are keys too, so each is said in the language before it goes into the
    // pattern.
    for (const std::string& argument : arguments) said.emplace_back(Say(argument));
    return FillPattern(Say(pattern), said);
}

std::string Translations::ComposeInDefault(std::string_view pattern, const std::vector<std::string>& arguments) {
    return FillPattern(pattern, arguments);
}

void Translations::SayOn(Text& text, std::string pattern, std::vector<std::string> arguments, Arguments kind) {
    std::string said = FillPattern(pattern, arguments);
    // `text` and `said` must start out equal, since Shown trusts the phrase only while they match;
    // so `said` is copied here before it is moved below.
    text.text = said;
    text.phrase = Phrase{std::move(pattern), std::move(arguments), std::move(said), kind};
}

// The pattern "{0}" has no letter, so Say returns it without a lookup, and the words go in
// untouched as its argument.
void Translations::SayAsIs(Text& text, std::string words) { SayOn(text, "{0}", {std::move(words)}); }

std::string Translations::Shown(const Text& text) {
    // Once code writes other words into `text`, the comparison fails and those words are looked up
    // as a plain key.
    if (!text.phrase.pattern.empty() && text.phrase.said == text.text)
        return Compose(text.phrase.pattern, text.phrase.arguments, text.phrase.kind);
    return std::string(Say(text.text));
}

const std::string& Translations::Thousands() {
    const TranslationTable* table = TableInUse();
    return table ? table->thousands() : kDefaultThousands;
}

const std::string& Translations::Decimal() {
    const TranslationTable* table = TableInUse();
    return table ? table->decimal() : kDefaultDecimal;
}

}  // namespace uifw
