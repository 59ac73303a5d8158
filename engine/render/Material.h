#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

#include "engine/content/ContentTypes.h"
#include "engine/content/FieldTraits.h"
#include "engine/core/Math.h"

namespace engine {

class ContentLibrary;

// A material from content (content/materials/<name>.json: {"color": [r, g, b, a]}). Shared by
// every renderer that names it: changing its colour changes them all.
class Material {
public:
    Material(std::string name, Color color) : color(color), name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // The library's one copy of the named material, read on first use; none (and `error` says
    // why) when the file is missing or bad.
    static Material* Find(const std::string& name, ContentLibrary& library, std::string& error);

    Color color;

private:
    static std::unique_ptr<Material> Load(const std::string& name, const std::string& relativePath,
                                          std::string& error);

    std::string name_;
};

using MaterialRef = AssetRef<Material>;

}  // namespace engine
