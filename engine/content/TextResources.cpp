/*
 * Looks up a text resource by trying its possible extensions in order; a bad name is turned away
 * before it becomes part of a path.
 */
#include "engine/content/TextResources.h"

#include <filesystem>

#include "engine/content/ContentLibrary.h"
#include "engine/system/AppPaths.h"

namespace engine {

std::optional<std::string> TextResources::Load(const std::string& name, std::string& error) {
    if (!ContentLibrary::IsSafeName(name)) {
        error = "\"" + name + "\" is not a resource name";
        return std::nullopt;
    }
    for (const char* extension : {".csv", ".txt", ".json"}) {
        const std::string relative = "resources/" + name + extension;
        // Once a file exists, later extensions are not tried, even if reading it fails.
        if (std::filesystem::exists(AppPaths::ContentDirectory() + "/" + relative))
            return ContentLibrary::ReadContentFile(relative, error);
    }
    error = "no text resource named \"" + name + "\" in " + AppPaths::ContentDirectory() + "/resources";
    return std::nullopt;
}

}  // namespace engine
