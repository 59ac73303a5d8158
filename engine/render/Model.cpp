/*
 * Loads models through the content library and answers lookups on the loaded data. Find gives the
 * library a loader that reads the file's bytes and passes them to Parse, which leaves the glTF
 * work to GltfModelReader. The lookups only read the finished model.
 */
#include "engine/render/Model.h"

#include "engine/content/ContentLibrary.h"
#include "engine/render/GltfModelReader.h"

namespace engine {

Model* Model::Find(const std::string& path, ContentLibrary& library, std::string& error) {
    return library.FindAsset<Model>(path, error, [](const std::string& relativePath, std::string& loadError) {
        const auto bytes = ContentLibrary::ReadContentFile(relativePath, loadError);
        // A null model tells the library the load failed; the reason is already in loadError.
        if (!bytes) return std::unique_ptr<Model>();
        return Parse(relativePath, *bytes, &ContentLibrary::ReadContentFile, loadError);
    });
}

std::unique_ptr<Model> Model::Parse(const std::string& path, const std::string& bytes, FileReader readFile, std::string& error) {
    return GltfModelReader::Read(path, bytes, readFile, error);
}

const Model::Material& Model::MaterialOf(const Primitive& primitive) const {
    // Static, so the returned reference outlives the call.
    static const Material kGltfDefault{};
    return primitive.material >= 0 ? materials_[static_cast<std::size_t>(primitive.material)] : kGltfDefault;
}

int Model::NodeAt(std::string_view path) const {
    // Below a single root, paths start at its children; with several roots, at the roots.
    const std::vector<int>* level = &roots_;
    if (roots_.size() == 1) level = &nodes_[static_cast<std::size_t>(roots_[0])].children;
    // An empty path gives the single root itself, but -1 when there are several roots.
    int found = roots_.size() == 1 ? roots_[0] : -1;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        found = -1;
        // Among siblings of the same name the first wins.
        for (const int node : *level)
            if (nodes_[static_cast<std::size_t>(node)].name == name) {
                found = node;
                break;
            }
        if (found < 0) return -1;
        level = &nodes_[static_cast<std::size_t>(found)].children;
        // "Body/Arms" leaves "Arms", sought among Body's children; without a slash nothing is left
        // and the loop ends.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return found;
}

std::size_t Model::TriangleCount() const {
    std::size_t count = 0;
    // Counts each mesh once, however many nodes place it.
    for (const auto& mesh : meshes_)
        for (const Primitive& primitive : mesh) count += primitive.indices.size() / 3;
    return count;
}

}  // namespace engine
