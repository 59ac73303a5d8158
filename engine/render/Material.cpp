/*
 * Turns a material name into a content path and gives the library a loader for it, which parses
 * the JSON into a Material or reports why it cannot.
 */
#include "engine/render/Material.h"

#include "engine/content/ContentLibrary.h"

namespace engine {

Material* Material::Find(const std::string& name, ContentLibrary& library, std::string& error) {
    return library.FindAsset<Material>("materials/" + name + ".json", error,
                                       [&name](const std::string& path, std::string& loadError) {
                                           return Load(name, path, loadError);
                                       });
}

std::unique_ptr<Material> Material::Load(const std::string& name, const std::string& relativePath,
                                         std::string& error) {
    const auto document = ContentLibrary::ReadJson(relativePath, error);
    if (!document) return nullptr;
    // Indexing a const JSON object by a missing key is undefined, so presence is checked first.
    if (!document->is_object() || !document->contains("color")) {
        error = relativePath + ": a material is {\"color\": [r, g, b, a]}";
        return nullptr;
    }
    // Starting at 1 lets a component the file leaves out keep that value: a three-number colour
    // gets alpha 1.
    float rgba[4] = {1, 1, 1, 1};
    if (const std::string bad = ReadFloats((*document)["color"], rgba, 3, 4); !bad.empty()) {
        error = relativePath + ": color: " + bad;
        return nullptr;
    }
    return std::make_unique<Material>(name, Color{rgba[0], rgba[1], rgba[2], rgba[3]});
}

}  // namespace engine
