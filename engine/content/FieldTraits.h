/*
 * Gives the supported field types four static operations: reading from JSON, copying into a clone,
 * and getting and setting a value through the inspector. Read and Set report trouble as text, so a
 * container's reader can put its own position in front of an element's message. Most readers write
 * the field at once, but a reference only leaves a callback in the LoadContext, which fills the
 * field after the objects exist; the field must stay at its address until then. Copy receives a
 * CloneMap, which lists hand on to their elements and references use to point into the copy.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/ContentTypes.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/inspect/Inspector.h"

namespace engine {

class GameObject;
// Declared only: the record traits at the end need just a reference to it, to test whether a type
// has a fitting Describe.
template <class Owner>
class FieldSet;

// How a field of type T is read from content, copied with its object, and inspected.
// Read returns an error text, empty on success.
template <class T, class = void>
struct FieldTraits;

std::string JsonTypeName(const nlohmann::json& value);
std::string GameObjectPath(const GameObject* object);  // "" for none

template <>
struct FieldTraits<bool> {
    static std::string Read(const nlohmann::json& j, bool& out, LoadContext&) {
        // Tested before get, which throws on a value of another kind. The match is strict: 1 and
        // "true" are both refused.
        if (!j.is_boolean()) return "expected true or false, found " + JsonTypeName(j);
        out = j.get<bool>();
        return {};
    }
    static void Copy(const bool& from, bool& to, const CloneMap&) { to = from; }
    static std::optional<InspectValue> Get(const bool& v) { return v; }
    static std::string Set(bool& v, const InspectValue& value) {
        const auto b = InspectAsBool(value);
        // The field is written only after the conversion succeeded, so a refused Set leaves the
        // old value in place. The int, float and string versions keep the same order.
        if (!b) return "expected true or false";
        v = *b;
        return {};
    }
};

template <>
struct FieldTraits<int> {
    static std::string Read(const nlohmann::json& j, int& out, LoadContext&);
    static void Copy(const int& from, int& to, const CloneMap&) { to = from; }
    static std::optional<InspectValue> Get(const int& v) { return v; }
    static std::string Set(int& v, const InspectValue& value) {
        const auto n = InspectAsInt(value);
        if (!n) return "expected an integer";
        v = *n;
        return {};
    }
};

template <>
struct FieldTraits<float> {
    static std::string Read(const nlohmann::json& j, float& out, LoadContext&);
    static void Copy(const float& from, float& to, const CloneMap&) { to = from; }
    static std::optional<InspectValue> Get(const float& v) { return v; }
    static std::string Set(float& v, const InspectValue& value) {
        const auto f = InspectAsFloat(value);
        if (!f) return "expected a number";
        v = *f;
        return {};
    }
};

template <>
struct FieldTraits<std::string> {
    static std::string Read(const nlohmann::json& j, std::string& out, LoadContext&) {
        if (!j.is_string()) return "expected a string, found " + JsonTypeName(j);
        out = j.get<std::string>();
        return {};
    }
    static void Copy(const std::string& from, std::string& to, const CloneMap&) { to = from; }
    static std::optional<InspectValue> Get(const std::string& v) { return v; }
    static std::string Set(std::string& v, const InspectValue& value) {
        const auto s = InspectAsString(value);
        if (!s) return "expected a string";
        v = *s;
        return {};
    }
};

// Vectors and colours are arrays of numbers: [x, y, z], [x, y], [r, g, b] or [r, g, b, a].
std::string ReadFloats(const nlohmann::json& j, float* out, std::size_t minCount, std::size_t maxCount);

template <>
struct FieldTraits<Vector3> {
    static std::string Read(const nlohmann::json& j, Vector3& out, LoadContext&) {
        float v[3] = {0, 0, 0};
        // Exactly three numbers are asked for. They go through a local array, so an error leaves
        // the field as it was.
        if (auto error = ReadFloats(j, v, 3, 3); !error.empty()) return error;
        out = {v[0], v[1], v[2]};
        return {};
    }
    static void Copy(const Vector3& from, Vector3& to, const CloneMap&) { to = from; }
    // A vector is not offered as one inspect value: Get yields nothing, and Set changes nothing
    // and answers with a hint to use the parts.
    static std::optional<InspectValue> Get(const Vector3&) { return std::nullopt; }
    static std::string Set(Vector3&, const InspectValue&) { return "set a vector by its .x, .y and .z"; }
};

template <>
struct FieldTraits<Vector2> {
    static std::string Read(const nlohmann::json& j, Vector2& out, LoadContext&) {
        float v[2] = {0, 0};
        if (auto error = ReadFloats(j, v, 2, 2); !error.empty()) return error;
        out = {v[0], v[1]};
        return {};
    }
    static void Copy(const Vector2& from, Vector2& to, const CloneMap&) { to = from; }
    static std::optional<InspectValue> Get(const Vector2&) { return std::nullopt; }
    static std::string Set(Vector2&, const InspectValue&) { return "set a vector by its .x and .y"; }
};

template <>
struct FieldTraits<Color> {
    static std::string Read(const nlohmann::json& j, Color& out, LoadContext&) {
        // The fourth number is optional and keeps its 1 when absent: [0.2, 0.4, 0.6] is read as
        // {0.2, 0.4, 0.6, 1}.
        float v[4] = {1, 1, 1, 1};
        if (auto error = ReadFloats(j, v, 3, 4); !error.empty()) return error;
        out = {v[0], v[1], v[2], v[3]};
        return {};
    }
    static void Copy(const Color& from, Color& to, const CloneMap&) { to = from; }
    static std::optional<InspectValue> Get(const Color&) { return std::nullopt; }
    static std::string Set(Color&, const InspectValue&) { return "colours are not set by scripts"; }
};

// Enums: an integer, or a value's name when the enum has EnumTraits.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string Read(const nlohmann::json& j, E& out, LoadContext& context) {
        if (j.is_number_integer()) {
            // Goes through the int reader, so a number is held to the same rules as an int field.
            // The range check applies only to enums with names: with three names, 0 to 2 pass
            // while -1 and 3 are errors.
            int value = 0;
            if (auto error = FieldTraits<int>::Read(j, value, context); !error.empty()) return error;
            if constexpr (requires { EnumTraits<E>::names; })
                if (value < 0 || static_cast<std::size_t>(value) >= EnumTraits<E>::names.size())
                    return "enum value " + std::to_string(value) + " out of range";
            out = static_cast<E>(value);
            return {};
        }
        if constexpr (requires { EnumTraits<E>::names; }) {
            if (j.is_string()) {
                // The position in names is the enum's value, so the names must be listed in value
                // order starting from 0. Names are compared exactly, including case.
                const auto& names = EnumTraits<E>::names;
                for (std::size_t i = 0; i < names.size(); ++i)
                    if (names[i] == j.get<std::string>()) {
                        out = static_cast<E>(i);
                        return {};
                    }
                return "unknown value \"" + j.get<std::string>() + "\"";
            }
        }
        // A string ends up here too when the enum has no names, since the branch above is then not
        // compiled in.
        return "expected an enum value, found " + JsonTypeName(j);
    }
    static void Copy(const E& from, E& to, const CloneMap&) { to = from; }
    // Hands out the number even when the enum has names, which matches Set taking an integer.
    static std::optional<InspectValue> Get(const E& v) { return static_cast<int>(v); }
    static std::string Set(E& v, const InspectValue& value) {
        const auto n = InspectAsInt(value);
        if (!n) return "expected an integer";
        v = static_cast<E>(*n);
        return {};
    }
};

// References to objects and components: the path of an object in the same file, or null.
template <class T>
struct FieldTraits<Handle<T>> {
    static std::string Read(const nlohmann::json& j, Handle<T>& out, LoadContext& context) {
        // Comes before the null check on purpose. If a template gave this field a path and an
        // override now sets it to null, the older callback would otherwise still run at binding
        // and fill the field again.
        context.ForgetReferences(&out, &out + 1);
        if (j.is_null()) {
            out.Reset();
            return {};
        }
        // A string is only noted, not looked up, because the object it names may not be built yet.
        // The callback holds the field by reference, so the object or list containing it must
        // neither move nor be destroyed before binding, unless the reference is forgotten first.
        if (!j.is_string()) return "expected an object path or null, found " + JsonTypeName(j);
        // Generic so that the object's members are looked up where the type is complete.
        context.DeferReference(
            j.get<std::string>(),
            [&out](auto* target) -> std::string {
                if constexpr (std::is_same_v<T, GameObject>) {
                    out = target;
                } else {
                    // The path names an object, and the component is then looked up on it by type.
                    // An object without such a component is an error of binding, not of reading.
                    T* component = target->template GetComponent<T>();
                    if (!component) return "the object has no " + std::string(T::kTypeName);
                    out = component;
                }
                return {};
            },
            &out);
        // Success here says only that the path was stored; one that leads nowhere is reported when
        // references are bound.
        return {};
    }
    // A target inside the copied hierarchy is replaced by its copy, a target outside it is kept,
    // and null stays null. This needs the map to be complete, so fields are copied after all
    // objects of the clone exist.
    static void Copy(const Handle<T>& from, Handle<T>& to, const CloneMap& map) { to = map.Map(from.Get()); }
    static std::optional<InspectValue> Get(const Handle<T>& v) {
        // A component reference is shown as the path of the object it sits on. An empty reference
        // passes null and gives an empty text.
        if constexpr (std::is_same_v<T, GameObject>) return GameObjectPath(v.Get());
        else return GameObjectPath(v ? &v->gameObject() : nullptr);
    }
    static std::string Set(Handle<T>&, const InspectValue&) { return "references are not set by scripts"; }
};

// Asset references: the asset's name in content, or null. Asset::Find(name, library, error)
// reads it once from the content folder.
template <class Asset>
struct FieldTraits<AssetRef<Asset>> {
    using Loaded = std::remove_const_t<Asset>;
    static std::string Read(const nlohmann::json& j, AssetRef<Asset>& out, LoadContext& context) {
        if (j.is_null()) {
            out = AssetRef<Asset>();
            return {};
        }
        if (!j.is_string()) return "expected a name or null, found " + JsonTypeName(j);
        std::string error;
        // The lookup happens during reading, unlike object references, so an unknown name fails
        // right here with the text that Find supplied.
        Asset* found = Loaded::Find(j.get<std::string>(), context.library(), error);
        if (!found) return error;
        out = AssetRef<Asset>(found);
        return {};
    }
    static void Copy(const AssetRef<Asset>& from, AssetRef<Asset>& to, const CloneMap&) { to = from; }
    static std::optional<InspectValue> Get(const AssetRef<Asset>& v) {
        if (!v) return std::string();
        // Asset types offer their name either as a method or as a plain member; this picks
        // whichever compiles.
        if constexpr (requires { v->name(); }) return std::string(v->name());
        else return std::string(v->name);
    }
    static std::string Set(AssetRef<Asset>&, const InspectValue&) { return "content assets are not set by scripts"; }
};

// Lists: a JSON array of elements.
template <class T>
struct FieldTraits<std::vector<T>> {
    static std::string Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& context) {
        if (!j.is_array()) return "expected a list, found " + JsonTypeName(j);
        // Sized first: deferred references bind to the elements where they stay. The elements
        // of an earlier reading go, and with them the references deferred into them.
        context.ForgetReferences(out.data(), out.data() + out.size());
        out.assign(j.size(), T{});
        // Stops at the first bad element and puts its index in front, so errors in nested lists
        // chain: "[1]: [0]: expected ...". Elements before it have been written already, so after
        // an error the list is partly filled.
        for (std::size_t i = 0; i < j.size(); ++i)
            if (auto error = FieldTraits<T>::Read(j[i], out[i], context); !error.empty())
                return "[" + std::to_string(i) + "]: " + error;
        return {};
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
        // Copied element by element instead of by assigning the whole list, so that references
        // among the elements go through the map.
        to.assign(from.size(), T{});
        for (std::size_t i = 0; i < from.size(); ++i) FieldTraits<T>::Copy(from[i], to[i], map);
    }
    static std::optional<InspectValue> Get(const std::vector<T>&) { return std::nullopt; }
    static std::string Set(std::vector<T>&, const InspectValue&) { return "lists are not set by scripts"; }
};

// Plain records that describe their fields: a JSON object of those fields.
template <class R>
    requires requires(FieldSet<R>& fields) { R::Describe(fields); }
// A type is treated as a record when R::Describe accepts a FieldSet<R>&, so a new record type opts
// in by having that function and needs no entry here.
struct FieldTraits<R> {
    static std::string Read(const nlohmann::json& j, R& out, LoadContext& context);
    static void Copy(const R& from, R& to, const CloneMap& map);
    static std::optional<InspectValue> Get(const R&) { return std::nullopt; }
    static std::string Set(R&, const InspectValue&) { return "records are set field by field"; }
};

}  // namespace engine
