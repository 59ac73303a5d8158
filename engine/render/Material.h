#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

// A material from content (content/materials/<name>.json: {"color": [r, g, b, a]}). Shared by
// every renderer that names it: changing its colour changes them all.
class Material {
public:
    Material(std::string name, Color color) : name_(std::move(name)), color(color) {}
    const std::string& name() const { return name_; }

    Color color;

private:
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

}  // namespace engine
