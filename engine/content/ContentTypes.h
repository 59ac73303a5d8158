#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/content/Template.h"

namespace engine {

// A reference to a named content asset (an object template, a material, a sound, a state
// machine), as a component field holds it. Assets live as long as the content library.
template <class Asset>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(Asset* target) : target_(target) {}
    Asset* Get() const { return target_; }
    Asset* operator->() const { return target_; }
    explicit operator bool() const { return target_ != nullptr; }
    friend bool operator==(AssetRef, AssetRef) = default;

private:
    Asset* target_ = nullptr;
};

using TemplateRef = AssetRef<const Template>;

// Names of an enum's values for content files: specialise with
// `static constexpr std::array<std::string_view, N> names{...};` in value order from 0.
template <class E>
struct EnumTraits;

}  // namespace engine
