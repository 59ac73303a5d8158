#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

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
    static Material* Find(ContentLibrary& library, const std::string& name, std::string& error);

    Color color;

private:
    static std::unique_ptr<Material> Load(const std::string& name, const std::string& relativePath,
                                          std::string& error);

    std::string name_;
};

// A reference to a content material, as a component field holds it.
class MaterialRef {
public:
    MaterialRef() = default;
    explicit MaterialRef(Material* target) : target_(target) {}
    Material* Get() const { return target_; }
    Material* operator->() const { return target_; }
    explicit operator bool() const { return target_ != nullptr; }

private:
    Material* target_ = nullptr;  // materials live as long as the content library
};

// In content a material field holds the material's name, or null for none.
template <>
struct FieldTraits<MaterialRef> {
    static std::string Read(const nlohmann::json& j, MaterialRef& out, LoadContext& context);
    static void Copy(const MaterialRef& from, MaterialRef& to, const CloneMap&) { to = from; }
    static std::optional<InspectValue> Get(const MaterialRef& v) { return v ? v->name() : std::string(); }
    static std::string Set(MaterialRef&, const InspectValue&) { return "materials are not set by scripts"; }
};

}  // namespace engine
