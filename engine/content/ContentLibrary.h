#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Scene;
class Template;

// The game's content folder as the engine reads it: scenes by name, object templates by name,
// the project's tag and layer lists. Files are parsed once and kept.
class ContentLibrary {
public:
    ContentLibrary();
    ~ContentLibrary();

    // Scenes: content/scenes/<name>.json
    bool SceneExists(const std::string& name) const;
    bool BuildScene(const std::string& name, Scene& scene, std::string& error);

    // Templates: content/templates/<name>.json
    const Template* FindTemplate(const std::string& name, std::string& error);

    // Tags and layers: content/project.json
    bool IsTag(std::string_view tag);
    bool IsLayer(std::string_view layer);

    // A name that stays inside its folder: segments joined by "/", none empty, "." or "..".
    static bool IsSafeName(std::string_view name);
    // The whole text of a content file, by its path below the content folder.
    static std::optional<std::string> ReadContentFile(const std::string& relativePath, std::string& error);
    static std::optional<nlohmann::json> ReadJson(const std::string& relativePath, std::string& error);

private:
    void LoadProject();

    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
    bool projectLoaded_ = false;
    std::set<std::string, std::less<>> tags_;
    std::set<std::string, std::less<>> layers_;
};

}  // namespace engine
