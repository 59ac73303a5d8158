/*
 * Checks the lookup of UI words by language, from the JSON tables to the lines TextFit sets. The
 * default words are themselves the keys: Say looks them up in the table chosen by Use, and SayOn
 * ties a phrase and its arguments to a Text for Shown to put into the current language. The
 * language is shared by the whole program, so the fixture resets it around each test.
 * SystemLanguage, which matches a locale to a list of languages, is checked apart from that state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "engine/system/TraceRecorder.h"
#include "FixedWidthMeasure.h"
#include "support/engine/ContentFixture.h"
#include "uifw/layout/TextFit.h"
#include "uifw/text/SystemLanguage.h"
#include "uifw/text/Translations.h"
#include "uifw/widgets/Text.h"

namespace {

using uifw::Translations;

// Two small tables of a content folder of their own, and a log that is heard.
class TranslationsTest : public ::testing::Test {
protected:
    TranslationsTest() {
        engine::Log::SetEchoToStderr(false);
        content_.Write("translations/en.json",
                       R"({"name": "English", "texts": {"Play": "Play", "Score {0}": "Score {0}"}})");
        content_.Write("translations/zz.json",
                       R"({"name": "Zedish", "thousands": " ", "decimal": ",",
                           "texts": {"Play": "Zplay", "Score {0}": "{0} zpoints", "{1} of {0}": "{0} zof {1}"}})");
        // Comes after the tables are written, so each test starts in the default language with
        // this folder's files in place.
        engine::RunState::ResetAll();
    }
    // Keeps a language chosen with Use from reaching the next test.
    ~TranslationsTest() override { engine::RunState::ResetAll(); }

    // Counts log lines, so a test can tell one report from two. The closing quote in the pattern
    // keeps a key from matching a longer one that begins with it.
    std::size_t MissingNamed(const std::string& key) const {
        std::size_t count = 0;
        for (const std::string& line : traces_.Records("log"))
            if (line.find("has no \"" + key + "\"") != std::string::npos) ++count;
        return count;
    }

    ContentFixture content_;
    engine::TraceRecorder traces_;
};

TEST_F(TranslationsTest, TheDefaultLanguageSaysItsKeysAndAnotherItsOwnWords) {
    EXPECT_EQ(Translations::Language(), "en");
    EXPECT_EQ(Translations::Say("Play"), "Play");
    ASSERT_TRUE(Translations::Use("zz"));
    EXPECT_EQ(Translations::Say("Play"), "Zplay");
    EXPECT_EQ(Translations::NameOf("zz"), "Zedish");
    EXPECT_EQ(Translations::NameOf("en"), "English");
    EXPECT_EQ(Translations::Shipped(), (std::vector<std::string>{"en", "zz"}));
}

TEST_F(TranslationsTest, AMissingKeyShowsTheDefaultWordsAndIsNamedOnce) {
    ASSERT_TRUE(Translations::Use("zz"));
    EXPECT_EQ(Translations::Say("Quit"), "Quit");
    EXPECT_EQ(Translations::Say("Quit"), "Quit");
    // Two lookups, one report: a missing key isn't logged again on later calls.
    EXPECT_EQ(MissingNamed("Quit"), 1u);
    // Numbers and signs are no words to look up.
    EXPECT_EQ(Translations::Say("1,250 / 3"), "1,250 / 3");
    EXPECT_EQ(MissingNamed("1,250 / 3"), 0u);
}

TEST_F(TranslationsTest, ABrokenOrUnknownTableLeavesTheDefaultWordsWithTheReason) {
    // Valid JSON with a number where a text belongs, so it's the check of the table's contents
    // that refuses it.
    content_.Write("translations/bad.json", R"({"texts": {"Play": 3}})");
    const struct {
        const char* language;
        const char* reason;
    } cases[] = {
        {"bad", "the translation of \"Play\" must be a text"},
        {"none", "translations/none.json"},
        {"../en", "is not a language name"},
    };
    // Each refused language has to return false, log its own reason and leave the default words
    // showing.
    for (const auto& c : cases) {
        EXPECT_FALSE(Translations::Use(c.language)) << c.language;
        EXPECT_TRUE(traces_.Contains("log", c.reason)) << c.language;
        EXPECT_EQ(Translations::Say("Play"), "Play") << c.language;
    }
    EXPECT_EQ(MissingNamed("Play"), 0u) << "no table: no key is named as missing";
}

TEST_F(TranslationsTest, APhraseIsShownInTheLanguageUntilItsTextSaysOtherWords) {
    uifw::Text text;
    // The Text gets the composed default words, while the key and its arguments are remembered for
    // Shown.
    Translations::SayOn(text, "Score {0}", {"120"});
    EXPECT_EQ(text.text, "Score 120");
    EXPECT_EQ(Translations::Shown(text), "Score 120");
    ASSERT_TRUE(Translations::Use("zz"));
    EXPECT_EQ(text.text, "Score 120") << "the text keeps the default words";
    EXPECT_EQ(Translations::Shown(text), "120 zpoints");
    // Shown notices that the text no longer matches the remembered phrase and looks up the new
    // words as a key of their own.
    text.text = "Play";  // set plainly since: the phrase is stale
    EXPECT_EQ(Translations::Shown(text), "Zplay");
    // The filled-in string must not be used as a key, or every new score would be reported as
    // missing.
    EXPECT_EQ(MissingNamed("Score 120"), 0u);
}

TEST_F(TranslationsTest, TheLayoutSetsTheWordsOfTheLanguage) {
    uifw::Text text;
    text.text = "Play";
    FixedWidthMeasure measure;
    ASSERT_TRUE(Translations::Use("zz"));
    // Fit is handed only the Text, which still says "Play", so the translation has to take place
    // inside the layout.
    const uifw::FittedText set = uifw::TextFit::Fit(text, {400, 100}, 1.0f, measure);
    EXPECT_EQ(set.lines, std::vector<std::string>{"Zplay"});
}

TEST_F(TranslationsTest, ATranslationMayReorderTheArgumentsAndLeavesOtherBracesAlone) {
    ASSERT_TRUE(Translations::Use("zz"));
    // Arguments go by number, not by position: the translation "{0} zof {1}" puts "a" first
    // although the key starts with {1}.
    EXPECT_EQ(Translations::Compose("{1} of {0}", {"a", "b"}), "a zof b");
    // {9} is a placeholder without an argument and becomes nothing, leaving two blanks; {x} and {}
    // hold no number and stay as they are.
    EXPECT_EQ(Translations::Compose("{x} {9} {}", {"a"}), "{x}  {}");
}

TEST_F(TranslationsTest, NumbersTakeTheLanguagesSymbols) {
    // The default table names no symbols, so these come from the defaults.
    EXPECT_EQ(Translations::Thousands(), ",");
    EXPECT_EQ(Translations::Decimal(), ".");
    ASSERT_TRUE(Translations::Use("zz"));
    EXPECT_EQ(Translations::Thousands(), " ");
    EXPECT_EQ(Translations::Decimal(), ",");
}

// An empty result means that no shipped language suits. Region and encoding are dropped for
// en_GB.UTF-8, but for Chinese the region decides: CN and SG lead to zh-Hans, TW and HK to nothing
// unless the @hans modifier is given.
TEST(SystemLanguageTest, PicksTheShippedLanguageOfALocale) {
    const std::vector<std::string> shipped{"en", "zh-Hans"};
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"zh_CN.UTF-8", "zh-Hans"}, {"zh_SG", "zh-Hans"},   {"zh", "zh-Hans"},     {"zh_TW.UTF-8", ""},
        {"zh_HK", ""},              {"zh_TW@hans", "zh-Hans"}, {"en_GB.UTF-8", "en"}, {"en", "en"},
        {"C", ""},                  {"POSIX", ""},          {"C.UTF-8", ""},       {"fr_FR.UTF-8", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uifw::SystemLanguage::ForLocale(c.locale, shipped), c.language) << c.locale;
}

}  // namespace
