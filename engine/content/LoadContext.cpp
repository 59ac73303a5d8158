/*
 * Holds the text and bookkeeping side of a load: places are joined into messages, and references
 * wait here until bound or forgotten.
 */
#include "engine/content/LoadContext.h"

#include "engine/content/ContentLibrary.h"

namespace engine {

std::string LoadContext::Where(std::string_view field) const {
    std::string where = file_ + ": ";
    for (std::size_t i = 0; i < places_.size(); ++i) {
        if (i > 0 && places_[i].front() != '[') where += '.';
        where += places_[i];
    }
    if (!field.empty()) where += (places_.empty() ? "" : ".") + std::string(field);
    return where;
}

void LoadContext::DeferReference(std::string path, Binder bind, const void* slot) {
    // The location is written out now, because its places are popped before binding.
    deferred_.push_back({std::move(path), Where(""), std::move(bind), base_, slot});
}

void LoadContext::ForgetReferences(const void* begin, const void* end) {
    // std::less orders pointers into unrelated storage too, which built-in < does not promise.
    const std::less<const void*> before;
    std::erase_if(deferred_, [&](const Deferred& d) { return !before(d.slot, begin) && before(d.slot, end); });
}

}  // namespace engine
