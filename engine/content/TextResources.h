#pragma once

#include <optional>
#include <string>

namespace engine {

// Text files shipped with the game, by name without extension, from content/resources/
// ("GunConfig", "Config/ConfigRivalName"). The first of .csv, .txt and .json that exists is read.
class TextResources {
public:
    static std::optional<std::string> Load(const std::string& name, std::string& error);
};

}  // namespace engine
