#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/content/FieldSet.h"
#include "engine/content/LoadContext.h"

namespace engine {

// The state behaviour classes that controller files may name. A class T names itself with
// `static constexpr std::string_view kTypeName` and may describe its content fields with
// `static void Describe(FieldSet<T>&)`, as components do.
class StateBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateBehaviour>(const nlohmann::json& fields, LoadContext& context,
                                                                  std::string& error)>;

    template <class T>
    static void Register() {
        Add(std::string(T::kTypeName), &Make<T>);
    }
    static void Add(std::string typeName, Factory make);

    // A behaviour from its description {"TypeName": {fields...}}; nothing and an error when it is wrong.
    static std::unique_ptr<StateBehaviour> Create(const nlohmann::json& description, LoadContext& context,
                                                  std::string& error);

private:
    template <class T>
    static std::unique_ptr<StateBehaviour> Make(const nlohmann::json& fields, LoadContext& context, std::string& error) {
        auto made = std::make_unique<T>();
        if constexpr (requires(FieldSet<T>& set) { T::Describe(set); }) {
            error = FieldTraits<T>::Read(fields, *made, context);
        } else if (!fields.empty()) {
            error = "has no fields";
        }
        if (!error.empty()) return nullptr;
        return made;
    }
};

}  // namespace engine
