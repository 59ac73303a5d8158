#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace uifw {

// One language's table, as content/translations/<language>.json holds it:
//     { "name": "English", "thousands": ",", "decimal": ".", "texts": { "Play": "Play", ... } }
// A text's key is its words in the default language; its value is what this language says.
class TranslationTable {
public:
    // Reading: none, with the reason (file, entry, what is wrong) in `error`, when the file is
    // missing, too large, not JSON or not of that shape.
    static std::optional<TranslationTable> Read(const std::string& language, std::string& error);
    static std::string FileOf(const std::string& language);  // its path below content/

    // Looking up
    const std::string* Find(std::string_view key) const;
    const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }

    // The language's own name (for the language setting) and its number symbols
    const std::string& name() const { return name_; }
    const std::string& thousands() const { return thousands_; }
    const std::string& decimal() const { return decimal_; }

private:
    std::string name_;
    std::string thousands_ = ",";
    std::string decimal_ = ".";
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace uifw
