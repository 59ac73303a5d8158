/*
 * Reads scenes, templates and project settings from the content folder. Scene and template names
 * must pass IsSafeName before they become part of a path; ReadContentFile then fetches the text
 * within a size limit and ReadJson parses it. Templates are kept after their first successful
 * load, whereas each scene build reads its file again. The project settings are loaded by
 * whichever tag, layer or error query comes first.
 */
#include "engine/content/ContentLibrary.h"

#include <filesystem>

#include "engine/content/ObjectBuilder.h"
#include "engine/content/Template.h"
#include "engine/core/World.h"
#include "engine/system/AppPaths.h"
#include "engine/system/FileRead.h"
#include "engine/system/Log.h"

namespace engine {

ContentLibrary::ContentLibrary() = default;
// Defined here because destroying the template map needs the complete Template type, which the
// header only declares.
ContentLibrary::~ContentLibrary() = default;

bool ContentLibrary::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The test is <= so that a trailing slash is caught: for "ui/" the second pass starts at 3,
    // the end of the name, and finds an empty segment. "ui/button" passes, while "ui//button" and
    // "../button" are refused.
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::string_view segment = name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> ContentLibrary::ReadContentFile(const std::string& relativePath, std::string& error) {
    const std::string path = AppPaths::ContentDirectory() + "/" + relativePath;
    FileReadResult read = ReadBoundedFile(path, kMaxContentFileBytes);
    if (!read.bytes) error = relativePath + ": " + read.error + " (" + path + ")";
    // A member is not moved implicitly on return; without the move the whole text would be copied.
    return std::move(read.bytes);
}

std::optional<nlohmann::json> ContentLibrary::ReadJson(const std::string& relativePath, std::string& error) {
    const auto text = ReadContentFile(relativePath, error);
    if (!text) return std::nullopt;
    // The parser throws on malformed text. Catching it here lets callers deal with one kind of
    // failure: no value, with the reason in the error text.
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        error = relativePath + ": not valid JSON: " + e.what();
        return std::nullopt;
    }
}

bool ContentLibrary::SceneExists(const std::string& name) const {
    return IsSafeName(name) &&
           std::filesystem::exists(AppPaths::ContentDirectory() + "/scenes/" + name + ".json");
}

std::unique_ptr<SceneBuild> ContentLibrary::StartSceneBuild(const std::string& name, std::string& error) {
    // A safe name may still contain a slash, as in "caves/one"; a build takes only scenes that lie
    // directly in the scenes folder.
    if (!IsSafeName(name) || name.find('/') != std::string::npos) {
        error = "\"" + name + "\" is not a scene name";
        return nullptr;
    }
    const std::string file = "scenes/" + name + ".json";
    auto document = ReadJson(file, error);
    if (!document) return nullptr;
    return SceneBuild::Start(World::Current(), *this, file, std::move(*document), error);
}

const Template* ContentLibrary::FindTemplate(const std::string& name, std::string& error) {
    // Only names that passed the check below ever enter the map, so a hit needs no second check.
    // Failures are not remembered: asking again for a missing or broken template reads the file
    // again.
    if (const auto it = templates_.find(name); it != templates_.end()) return it->second.get();
    if (!IsSafeName(name)) {
        error = "\"" + name + "\" is not a template name";
        return nullptr;
    }
    const std::string file = "templates/" + name + ".json";
    auto document = ReadJson(file, error);
    if (!document) return nullptr;
    if (!document->is_object()) {
        error = file + ": a template is one object description";
        return nullptr;
    }
    auto created = std::make_unique<Template>(name, file, std::move(*document));
    // The map owns the template through a pointer, so this address stays valid while other
    // templates are added.
    const Template* result = created.get();
    templates_.emplace(name, std::move(created));
    return result;
}

const Template* Template::Find(const std::string& name, ContentLibrary& library, std::string& error) {
    return library.FindTemplate(name, error);
}

void ContentLibrary::LoadProject() {
    // Set before reading, so a missing or broken project.json is tried and logged once rather than
    // at every query. The built-in names go in next, so they are known even when the load fails.
    projectLoaded_ = true;
    tags_ = {"Untagged", "MainCamera"};
    layers_ = {"Default", "UI"};
    std::string error;
    const auto document = ReadJson("project.json", error);
    // Every problem is logged, but only the first is kept for ProjectError.
    const auto fail = [this](const std::string& reason) {
        Log::Error(reason);
        if (projectError_.empty()) projectError_ = reason;
    };
    if (!document || !document->is_object()) {
        // Without a document, ReadJson has already filled in the reason; this covers a file that
        // parsed but holds something other than an object.
        if (document) error = "project.json: expected an object with \"tags\" and \"layers\"";
        fail("project settings: " + error + "; only the built-in tags and layers are known");
        return;
    }
    // Adds to the built-in names rather than replacing them. A missing key is no error, and a bad
    // entry is reported without losing the others: ["Enemy", 7] still adds "Enemy". Repeated names
    // collapse in the set.
    auto readList = [&](const char* key, std::set<std::string, std::less<>>& into) {
        if (!document->contains(key)) return;
        const auto& list = (*document)[key];
        if (!list.is_array()) {
            fail(std::string("project.json: \"") + key + "\" must be a list of names");
            return;
        }
        for (const auto& entry : list)
            if (entry.is_string()) into.insert(entry.get<std::string>());
            else fail(std::string("project.json: an entry of \"") + key + "\" is not a name");
    };
    readList("tags", tags_);
    readList("layers", layers_);
}

bool ContentLibrary::IsTag(std::string_view tag) {
    if (!projectLoaded_) LoadProject();
    return tags_.contains(tag);
}

const std::string& ContentLibrary::ProjectError() {
    // Loading here too means that an empty answer is never just the result of asking before any
    // tag or layer was looked up.
    if (!projectLoaded_) LoadProject();
    return projectError_;
}

bool ContentLibrary::IsLayer(std::string_view layer) {
    if (!projectLoaded_) LoadProject();
    return layers_.contains(layer);
}

}  // namespace engine
