#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentTypes.h"
#include "game/data/LevelAsset.h"

namespace engine {
class ContentLibrary;
}

namespace Pve {

// The campaign's levels in play order, authored in content/levels/<name>.json as
// {"levels": [{"level": 1, ...}, ...]}, each record naming every LevelAsset field. A component
// field of type LevelListRef names a list by its name: "levelAssets": "Campaign".
class LevelList {
public:
    // Reading. The library's one copy of the named list, read and checked on first use; none when
    // the file is missing or bad, and `error` names the file, the record and the field at fault.
    static const LevelList* Find(const std::string& name, engine::ContentLibrary& library, std::string& error);
    // The same reading and checks over a parsed document; `file` names it in the messages.
    static std::unique_ptr<LevelList> FromJson(std::string name, const nlohmann::json& document,
                                               const std::string& file, std::string& error);

    // The levels, numbered 1 to levels().size() in this order.
    const std::string& name() const { return name_; }
    const std::vector<LevelAsset>& levels() const { return levels_; }
    // The level of that number; none outside 1 to levels().size().
    const LevelAsset* Level(int number) const;

private:
    LevelList(std::string name, std::vector<LevelAsset> levels) : name_(std::move(name)), levels_(std::move(levels)) {}

    std::string name_;
    std::vector<LevelAsset> levels_;
};

using LevelListRef = engine::AssetRef<const LevelList>;

}  // namespace Pve
