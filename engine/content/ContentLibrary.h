#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class SceneBuild;
class Template;

// The game's content folder as the engine reads it: scenes by name, object templates by name,
// the project's tag and layer lists. Files are parsed once and kept.
class ContentLibrary {
public:
    ContentLibrary();
    ~ContentLibrary();

    // Scenes: content/scenes/<name>.json
    bool SceneExists(const std::string& name) const;
    // A build of the scene to run a few roots at a time; none, with the reason, when the file is
    // missing or is no scene.
    std::unique_ptr<SceneBuild> StartSceneBuild(const std::string& name, std::string& error);

    // Templates: content/templates/<name>.json
    const Template* FindTemplate(const std::string& name, std::string& error);

    // Assets of other kinds (materials, sounds, state machines), by name: read once from
    // content/<relativePath> by `load` and kept for the library's life.
    template <class Asset>
    Asset* FindAsset(const std::string& relativePath, std::string& error,
                     const std::function<std::unique_ptr<Asset>(const std::string& relativePath, std::string& error)>& load) {
        if (const auto it = assets_.find(relativePath); it != assets_.end()) return static_cast<Asset*>(it->second.get());
        if (!IsSafeName(relativePath)) {
            error = "\"" + relativePath + "\" is not a content path";
            return nullptr;
        }
        std::unique_ptr<Asset> loaded = load(relativePath, error);
        if (!loaded) return nullptr;
        Asset* result = loaded.get();
        assets_.emplace(relativePath, std::shared_ptr<void>(std::move(loaded)));
        return result;
    }

    // Tags and layers: content/project.json
    bool IsTag(std::string_view tag);
    bool IsLayer(std::string_view layer);
    // What is wrong with project.json, empty when it is sound; meanwhile only the built-in tags
    // and layers (and what could be read) are known.
    const std::string& ProjectError();

    // A name that stays inside its folder: segments joined by "/", none empty, "." or "..".
    static bool IsSafeName(std::string_view name);
    // The whole text of a content file, by its path below the content folder. Only regular files
    // up to kMaxContentFileBytes are read (music is the largest content the game ships).
    static constexpr std::size_t kMaxContentFileBytes = std::size_t{16} << 20;
    static std::optional<std::string> ReadContentFile(const std::string& relativePath, std::string& error);
    static std::optional<nlohmann::json> ReadJson(const std::string& relativePath, std::string& error);

private:
    void LoadProject();

    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<void>, std::less<>> assets_;
    bool projectLoaded_ = false;
    std::string projectError_;
    std::set<std::string, std::less<>> tags_;
    std::set<std::string, std::less<>> layers_;
};

}  // namespace engine
