#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class ContentLibrary;
class GameObject;
class Template;

// What a field reader needs while a content file is turned into objects: where it is (for
// messages), the template library, and references that can only be bound once every object exists.
class LoadContext {
public:
    using Binder = std::function<std::string(GameObject* target)>;  // error text or empty

    LoadContext(ContentLibrary& library, std::string file) : library_(library), file_(std::move(file)) {}

    // Location, for messages: "file: objects[2].components[0] (TargetConfig).moveSpeed: ..."
    const std::string& file() const { return file_; }
    std::string Where(std::string_view field) const;
    void PushPlace(std::string place) { places_.push_back(std::move(place)); }
    void PopPlace() { places_.pop_back(); }

    // References by path, bound after the whole file is built. `slot` is the field the binder
    // fills: a field read again (an override) first forgets what its earlier reading deferred, so
    // the last reading wins and no binder is left pointing into storage that was replaced.
    void DeferReference(std::string path, Binder bind, const void* slot);
    void ForgetReferences(const void* begin, const void* end);  // of the slots in [begin, end)
    struct Deferred {
        std::string path;
        std::string where;
        Binder bind;
        GameObject* base;  // paths are relative to the root this reference was read under
        const void* slot;
    };
    std::vector<Deferred>& deferred() { return deferred_; }
    void SetReferenceBase(GameObject* base) { base_ = base; }
    GameObject* referenceBase() const { return base_; }

    // Assets named by fields are read through the library
    ContentLibrary& library() { return library_; }

private:
    ContentLibrary& library_;
    std::string file_;
    std::vector<std::string> places_;
    std::vector<Deferred> deferred_;
    GameObject* base_ = nullptr;
};

// Maps the objects and components of a copied hierarchy to their copies, so references inside
// the copy point into the copy.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        const auto it = map_.find(static_cast<const Object*>(original));
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
