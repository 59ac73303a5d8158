/*
 * Holds the shipped translation tables against the texts the program can show. One set of helpers
 * gathers keys from the JSON content, another collects string literals from the source folders,
 * and the fixture reads the tables themselves. The tests then check both directions, that content
 * texts have an entry and that entries are used somewhere, and also that the tables agree on their
 * keys and placeholders. Content and source are read from disk on each call, so the results follow
 * the files as they are when the tests run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/system/AppPaths.h"
#include "support/engine/FileText.h"
#include "uifw/text/TranslationTable.h"
#include "uifw/text/Translations.h"

namespace {

namespace fs = std::filesystem;

// Whether a field of a document holds `field`'s words: the field itself, or a template use's
// override of it on a Text ("Name:Text.text").
bool SaysField(const std::string& name, const std::string& field) {
    // For the field "text" the ending is ":Text.text", ten characters. "Name:Text.text" has
    // fourteen and matches; the bare ending does not, because a name must stand before it.
    const std::string overridden = ":Text." + field;
    return name == field ||
           (name.size() > overridden.size() && name.compare(name.size() - overridden.size(), overridden.size(), overridden) == 0);
}

// The words of `field` anywhere in a document.
void GatherTexts(const nlohmann::json& node, const std::string& field, std::set<std::string>& out) {
    // Goes down through objects and arrays to any depth. Strings that IsKey turns down are left
    // out, and the set folds repeated texts into one.
    if (node.is_object()) {
        for (const auto& [name, value] : node.items()) {
            if (SaysField(name, field) && value.is_string() && uifw::Translations::IsKey(value.get<std::string>()))
                out.insert(value.get<std::string>());
            GatherTexts(value, field, out);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) GatherTexts(value, field, out);
    }
}

// Every "text" of the shipped content (scenes, templates, popups and the rest) that has words,
// and the store's pack titles, which its page shows.
std::set<std::string> ContentTexts() {
    std::set<std::string> texts;
    const fs::path content = engine::AppPaths::ContentDirectory();
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        // The tables are JSON files below the content directory as well; reading them as content
        // would mix their own entries into the texts they are checked against.
        if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "translations") continue;
        std::string error;
        const auto document =
            engine::ContentLibrary::ReadJson(fs::relative(entry.path(), content).generic_string(), error);
        // An unreadable document fails the test but does not end the walk, so one run reports each
        // such file.
        EXPECT_TRUE(document) << error;
        if (!document) continue;
        GatherTexts(*document, "text", texts);
        if (entry.path().filename() == "store.json") GatherTexts(*document, "title", texts);
    }
    return texts;
}

// A literal's words as the program has them: its escaped quotes and backslashes unescaped.
std::string Unescaped(const std::string& literal) {
    std::string words;
    // Only a backslash before a quote or another backslash is dropped. The source text \"Go\"
    // comes out as "Go" with its quotes, while \n stays a backslash and an n, so a key with a line
    // break is not matched by such a literal.
    for (std::size_t i = 0; i < literal.size(); ++i) {
        const bool escaped = literal[i] == '\\' && i + 1 < literal.size() &&
                             (literal[i + 1] == '"' || literal[i + 1] == '\\');
        if (escaped) ++i;
        words += literal[i];
    }
    return words;
}

// Every string literal of the game's and the front ends' code: the texts code says.
std::set<std::string> CodeLiterals() {
    std::set<std::string> literals;
    // The source folders "game" and "app" are looked for beside the content directory, so this
    // works from a source tree laid out that way.
    const fs::path root = fs::path(engine::AppPaths::ContentDirectory()).parent_path();
    // The group catches what stands between two quotes on one line. An escape is taken as a pair,
    // so \" does not end the literal. Adjacent literals that the compiler would join are collected
    // as separate ones.
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    for (const char* folder : {"game", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            const std::string code = FileText(entry.path().string());
            for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator(); ++it)
                literals.insert(Unescaped((*it)[1].str()));
        }
    return literals;
}

// A table that cannot be read fails the test and is missing from the map, so loops over the map
// check the remaining languages alone.
std::map<std::string, uifw::TranslationTable> ShippedTables() {
    std::map<std::string, uifw::TranslationTable> tables;
    for (const std::string& language : uifw::Translations::Shipped()) {
        std::string error;
        auto table = uifw::TranslationTable::Read(language, error);
        EXPECT_TRUE(table) << error;
        if (table) tables.emplace(language, std::move(*table));
    }
    return tables;
}

class TranslationTablesTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so the tables are read again each time and a
    // read failure is reported in each test.
    std::map<std::string, uifw::TranslationTable> tables_ = ShippedTables();
};

TEST_F(TranslationTablesTest, EnglishAndSimplifiedChineseAreShipped) {
    // The comparison covers the order of the languages as well as their names.
    EXPECT_EQ(uifw::Translations::Shipped(), (std::vector<std::string>{"en", "zh-Hans"}));
}

TEST_F(TranslationTablesTest, EveryTextOfTheContentIsInEveryTable) {
    const std::set<std::string> texts = ContentTexts();
    // With no texts found, the loop below would pass without checking anything; this floor catches
    // a wrong directory or a broken gatherer.
    ASSERT_GT(texts.size(), 50u) << "the content's texts were not found";
    for (const auto& [language, table] : tables_)
        for (const std::string& text : texts) EXPECT_TRUE(table.Find(text)) << language << " has no \"" << text << "\"";
}

TEST_F(TranslationTablesTest, NoTableHasAKeyThatNeitherContentNorCodeSays) {
    // A key counts as used when it equals a whole content text or a whole literal. A text put
    // together at run time from pieces does not match.
    const std::set<std::string> texts = ContentTexts();
    const std::set<std::string> literals = CodeLiterals();
    for (const auto& [language, table] : tables_)
        for (const auto& [key, words] : table.texts())
            EXPECT_TRUE(texts.count(key) || literals.count(key)) << language << ": \"" << key << "\" is used nowhere";
}

TEST_F(TranslationTablesTest, TheTablesHaveOneSetOfKeysAndEnglishSaysThemAsTheyAre) {
    // `at` below throws when the key is absent, so a missing English table ends the test here.
    ASSERT_TRUE(tables_.count("en"));
    const uifw::TranslationTable& english = tables_.at("en");
    for (const auto& [key, words] : english.texts()) EXPECT_EQ(words, key) << "English changes \"" << key << "\"";
    for (const auto& [language, table] : tables_) {
        for (const auto& [key, words] : english.texts()) EXPECT_TRUE(table.Find(key)) << language << " lacks \"" << key << "\"";
        // Each table has just been checked for every English key, so an equal count means there
        // are no further ones. A table with the 3 English keys and a fourth would pass the loop
        // and fail here.
        EXPECT_EQ(table.texts().size(), english.texts().size()) << language << " has keys English has not";
    }
}

TEST_F(TranslationTablesTest, EveryTranslationFillsThePlaceholdersOfItsKey) {
    const std::regex placeholder(R"(\{[0-9]+\})");
    const auto placeholders = [&placeholder](const std::string& text) {
        // A multiset keeps repeats but not order: "{0} of {1}" agrees with "{1}: {0}", while "{0}
        // {0}" does not agree with a single "{0}".
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        return found;
    };
    for (const auto& [language, table] : tables_)
        for (const auto& [key, words] : table.texts())
            EXPECT_EQ(placeholders(words), placeholders(key)) << language << ": \"" << key << "\" -> \"" << words << "\"";
}

}  // namespace
