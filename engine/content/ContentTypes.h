#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

class Template;

// A reference to an object template in content, as a component field holds it.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(const Template* target) : target_(target) {}
    const Template* Get() const { return target_; }
    explicit operator bool() const { return target_ != nullptr; }
    friend bool operator==(TemplateRef, TemplateRef) = default;

private:
    const Template* target_ = nullptr;  // templates live as long as the content library
};

// Names of an enum's values for content files: specialise with
// `static constexpr std::array<std::string_view, N> names{...};` in value order from 0.
template <class E>
struct EnumTraits;

}  // namespace engine
