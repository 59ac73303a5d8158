/*
 * Tests how the game picks its language: a choice stored in the profile wins, otherwise the locale
 * variables decide, and English is used when they name nothing shipped. A test sets the variables
 * first and then starts the next run, because the language is worked out when it is applied. The
 * last test stands apart and checks that number formatting follows the symbols of the language in
 * use.
 */
#include "game/data/LanguageSetting.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/RunState.h"
#include "game/util/NumberFormat.h"
#include "support/engine/ContentFixture.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/text/Translations.h"

namespace {

// The locale's variables as a test sets them, and as they were after it.
class LocaleVariables {
public:
    // The values are copied into strings because a later setenv may invalidate the pointer getenv
    // returned. A variable that was not set stays an empty optional.
    LocaleVariables() {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (const char* value = std::getenv(kNames[i])) saved_[i] = value;
    }
    // A variable that was unset before is unset again, not left as an empty text.
    ~LocaleVariables() {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            saved_[i] ? setenv(kNames[i], saved_[i]->c_str(), 1) : unsetenv(kNames[i]);
    }
    // The arguments must come in the order of kNames; a null one removes its variable.
    void Set(const char* all, const char* messages, const char* lang) {
        const char* values[] = {all, messages, lang};
        for (std::size_t i = 0; i < kNames.size(); ++i) values[i] ? setenv(kNames[i], values[i], 1) : unsetenv(kNames[i]);
    }

private:
    static constexpr std::array<const char*, 3> kNames{"LC_ALL", "LC_MESSAGES", "LANG"};
    std::array<std::optional<std::string>, 3> saved_;
};

// A running game whose profile can be opened again, as the next run finds it.
class LanguageSettingTest : public GameWorldFixture {
protected:
    // The order matters: the old store is closed before its file is opened again, and Apply comes
    // last so that it reads the new store with the run's state already reset.
    void StartNextRun() {
        engine::Prefs::Close();
        engine::Prefs::Use(engine::KeyValueStore::Open(data_.File("prefs.sqlite")));
        engine::RunState::ResetAll();
        LanguageSetting::Apply();
    }
    LocaleVariables locale_;
};

TEST_F(LanguageSettingTest, AFreshProfileReadsTheSystemsLanguageInPosixOrder) {
    // The second row shows LC_MESSAGES winning over LANG, the third LC_ALL winning over both. All
    // rows share one profile, which works only because a language taken from the system is not
    // saved.
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        const char* language;
    } cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", "zh-Hans"},
        {nullptr, "zh_CN.UTF-8", "en_US.UTF-8", "zh-Hans"},
        {"en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", "en"},
        {nullptr, nullptr, "fr_FR.UTF-8", "en"},  // not shipped: the default
        {nullptr, nullptr, nullptr, "en"},
    };
    for (const auto& c : cases) {
        locale_.Set(c.all, c.messages, c.lang);
        StartNextRun();
        EXPECT_EQ(LanguageSetting::Language(), c.language) << (c.lang ? c.lang : "no LANG");
        EXPECT_EQ(uifw::Translations::Language(), c.language);
        EXPECT_FALSE(engine::Prefs::HasKey(LanguageSetting::kLanguageKey)) << "a fresh profile keeps no choice";
    }
}

TEST_F(LanguageSettingTest, AChoiceIsKeptInTheProfileOverTheSystemsLanguage) {
    locale_.Set(nullptr, nullptr, "en_US.UTF-8");
    StartNextRun();
    ASSERT_TRUE(LanguageSetting::Choose("zh-Hans"));
    EXPECT_EQ(uifw::Translations::Say("Settings"), "设置") << "the choice acts at once";
    StartNextRun();
    EXPECT_EQ(LanguageSetting::Language(), "zh-Hans");
    EXPECT_EQ(uifw::Translations::Say("Settings"), "设置");
}

TEST_F(LanguageSettingTest, ALanguageThatIsNotShippedIsRefusedAndAStoredOneReadsAsTheSystems) {
    locale_.Set(nullptr, nullptr, "zh_CN.UTF-8");
    StartNextRun();
    EXPECT_FALSE(LanguageSetting::Choose("fr"));
    EXPECT_FALSE(LanguageSetting::Choose("../en"));
    EXPECT_EQ(LanguageSetting::Language(), "zh-Hans");
    EXPECT_EQ(engine::Inspector::Set("LanguageSetting.Language", std::string("fr")),
              "LanguageSetting.Language takes a shipped language");

    // Written past Choose, which would refuse it, to stand for a profile that holds an unknown
    // language.
    engine::Prefs::SetString(LanguageSetting::kLanguageKey, "tlh");
    StartNextRun();
    EXPECT_EQ(LanguageSetting::Language(), "zh-Hans");
    EXPECT_TRUE(traces_.Contains("log", "\"Settings.Language\" holds \"tlh\""));
}

// Two steps lead back to the start, so this also has to change when another language is shipped.
TEST_F(LanguageSettingTest, TheSettingsButtonWalksTheShippedLanguagesRound) {
    locale_.Set(nullptr, nullptr, "en_US.UTF-8");
    StartNextRun();
    LanguageSetting::ChooseNext();
    EXPECT_EQ(LanguageSetting::Language(), "zh-Hans");
    LanguageSetting::ChooseNext();
    EXPECT_EQ(LanguageSetting::Language(), "en");
}

// The first reset makes the run start afresh with the content written here; the last keeps German
// from leaking into later tests. The second number is rounded to one decimal, from -1234.56 to
// -1.234,6.
TEST(NumberFormatInLanguageTest, NumbersTakeTheSymbolsOfTheLanguageInUse) {
    ContentFixture content;
    content.Write("translations/de.json", R"({"name": "Deutsch", "thousands": ".", "decimal": ",", "texts": {}})");
    engine::RunState::ResetAll();
    ASSERT_TRUE(uifw::Translations::Use("de"));
    std::array<char, 32> text{};
    NumberFormat::N0(1234567.4, text);
    EXPECT_STREQ(text.data(), "1.234.567");
    NumberFormat::N1(-1234.56, text);
    EXPECT_STREQ(text.data(), "-1.234,6");
    engine::RunState::ResetAll();
}

}  // namespace
