#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "uifw/text/Phrase.h"

namespace uifw {

class Text;

// The player's language: every text a player reads is looked up in its table, keyed by the
// words of the default language. Content keeps its texts in those words, and so does code; the
// layout and the renderer show a Text through Shown(), so switching the language redraws every
// screen at once. A key the table lacks shows the default words, and the log names it once.
class Translations {
public:
    static constexpr const char* kDefaultLanguage = "en";

    // Choosing
    // The languages with a table in content/translations, by file name ("en", "zh-Hans").
    static std::vector<std::string> Shipped();
    // Reads the language's table and uses it; false, logged with the reason, when it cannot be
    // read: the default words are shown then (and no key is named as missing).
    static bool Use(const std::string& language);
    static const std::string& Language();
    // The language's own name ("English", "简体中文"), or its file name without a table.
    static std::string NameOf(const std::string& language);

    // Saying
    // The words for `key` in the language; the key itself when the table has none, or when it
    // is no words at all (numbers, signs).
    static std::string_view Say(std::string_view key);
    // The pattern said in the language with its "{N}" filled from `arguments`.
    static std::string Compose(std::string_view pattern, const std::vector<std::string>& arguments,
                               Arguments kind = Arguments::AsTheyAre);
    // The same in the default language: the pattern needs no table.
    static std::string ComposeInDefault(std::string_view pattern, const std::vector<std::string>& arguments);
    // Sets a Text from code to a phrase: its `text` says it in the default language.
    static void SayOn(Text& text, std::string pattern, std::vector<std::string> arguments,
                      Arguments kind = Arguments::AsTheyAre);
    // Sets a Text from code to words that are no key (a name): shown as they are in any language.
    static void SayAsIs(Text& text, std::string words);
    // What a Text shows: its phrase or its words, in the language.
    static std::string Shown(const Text& text);
    // Whether a text has words to look up (a letter of any script).
    static bool IsKey(std::string_view text);

    // Numbers: the separator of thousands and the decimal point of the language.
    static const std::string& Thousands();
    static const std::string& Decimal();
};

}  // namespace uifw
