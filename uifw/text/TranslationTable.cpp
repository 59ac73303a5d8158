/*
 * Reads a language's JSON file into a table, checking its shape on the way. The first wrong entry
 * ends the read with a reason, so the caller gets a complete table or none. Only "texts" is
 * required; the name and the number symbols have fallbacks.
 */
#include "uifw/text/TranslationTable.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"

namespace uifw {
namespace {

// A number symbol is short text: a separator longer than this is a slip in the file.
constexpr std::size_t kMaxSymbolBytes = 8;

bool ReadSymbol(const nlohmann::json& document, const char* field, std::string& out, const std::string& file,
                std::string& error) {
    // An absent field is no error and leaves `out` alone, which is how the table's "," and "."
    // remain in force.
    if (!document.contains(field)) return true;
    const auto& value = document[field];
    // The limit counts bytes, not characters: a no-break space takes two in UTF-8. An empty text
    // passes, for a language that writes no separator.
    if (!value.is_string() || value.get<std::string>().size() > kMaxSymbolBytes) {
        error = file + ": \"" + field + "\" must be a short text";
        return false;
    }
    out = value.get<std::string>();
    return true;
}

}  // namespace

std::string TranslationTable::FileOf(const std::string& language) { return "translations/" + language + ".json"; }

std::optional<TranslationTable> TranslationTable::Read(const std::string& language, std::string& error) {
    // The language becomes part of a file path, so a name that could lead to another folder is
    // refused before the path is built.
    if (language.empty() || language.find('/') != std::string::npos ||
        !engine::ContentLibrary::IsSafeName(language)) {
        error = "\"" + language + "\" is not a language name";
        return std::nullopt;
    }
    const std::string file = FileOf(language);
    const auto document = engine::ContentLibrary::ReadJson(file, error);
    if (!document) return std::nullopt;
    if (!document->is_object() || !document->contains("texts") || !(*document)["texts"].is_object()) {
        error = file + ": a table is an object with \"texts\", an object of key and translation";
        return std::nullopt;
    }
    TranslationTable table;
    // The file's language name stands in until a "name" entry replaces it.
    table.name_ = language;
    if (const auto name = document->find("name"); name != document->end()) {
        if (!name->is_string() || name->get<std::string>().empty()) {
            error = file + ": \"name\" must be the language's name";
            return std::nullopt;
        }
        table.name_ = name->get<std::string>();
    }
    if (!ReadSymbol(*document, "thousands", table.thousands_, file, error) ||
        !ReadSymbol(*document, "decimal", table.decimal_, file, error))
        return std::nullopt;
    for (const auto& [key, value] : (*document)["texts"].items()) {
        if (!value.is_string()) {
            error = file + ": the translation of \"" + key + "\" must be a text";
            return std::nullopt;
        }
        table.texts_.emplace(key, value.get<std::string>());
    }
    return table;
}

const std::string* TranslationTable::Find(std::string_view key) const {
    // The map compares with std::less<>, so the view is looked up without building a string. The
    // pointer returned leads into the table and is good only as long as the table is.
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

}  // namespace uifw
