// Writes every generated model of the game, and the textures they use, into a folder:
// modelgen OUTPUT_FOLDER (scripts/make-models.sh regenerates content/models with it).

#include <filesystem>
#include <iostream>

#include "tools/modelgen/GltfWriter.h"
#include "tools/modelgen/ModelBank.h"
#include "tools/modelgen/TextureBank.h"
#include "tools/picturegen/PngWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: modelgen OUTPUT_FOLDER\n";
        // A wrong argument count exits with 2; a folder or file that can't be written exits with
        // 1, so a calling script can tell them apart.
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // With the error_code overload a failure is reported below instead of thrown. Missing parent
    // folders are made too, and a folder that already exists is not an error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "modelgen: cannot make " << folder << ": " << error.message() << "\n";
        return 1;
    }
    const auto textures = modelgen::TextureBank::All();
    for (const auto& texture : textures) {
        const std::string path = (folder / (texture.name + ".png")).string();
        // The first failed write ends the run, leaving the files already written in place.
        if (!picturegen::PngWriter::Write(path, texture.canvas)) {
            std::cerr << "modelgen: cannot write " << path << "\n";
            return 1;
        }
    }
    const auto models = modelgen::ModelBank::All();
    std::size_t triangles = 0;
    for (const auto& model : models) {
        triangles += model.TriangleCount();
        // The differing extensions let a model and a texture share a name in the one folder.
        const std::string path = (folder / (model.fileName() + ".glb")).string();
        if (!modelgen::GltfWriter::Write(path, model)) {
            std::cerr << "modelgen: cannot write " << path << "\n";
            return 1;
        }
    }
    std::cout << "modelgen: " << models.size() << " models (" << triangles << " triangles) and " << textures.size()
              << " textures in " << folder.string() << "\n";
    return 0;
}
