#pragma once

#include <functional>
#include <vector>

#include "app/render/GlApi.h"
#include "engine/core/Math.h"

namespace engine {
class Model;
}
class Texture;

// A model of content uploaded to the GPU: each mesh's primitives with their vertex arrays
// (positions at attribute 0, normals at 1, texture points at 2) and what their material asks of
// the lit shader. Textures are shared between models; `textureFor` finds them by index.
class GpuModel {
public:
    struct Part {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        const Texture* texture = nullptr;  // none: the base colour alone
        engine::Color baseColor;           // in the game's (display) colours
        float alphaCutoff = 0;             // above 0: cut out below it (foliage)
        float roughness = 1;
        float metallic = 0;
        bool doubleSided = false;
        bool blended = false;
    };
    using TextureFinder = std::function<const Texture*(int texture)>;

    GpuModel(const engine::Model& model, const TextureFinder& textureFor);
    ~GpuModel();
    GpuModel(const GpuModel&) = delete;
    GpuModel& operator=(const GpuModel&) = delete;

    const std::vector<Part>& Mesh(int mesh) const { return meshes_[static_cast<std::size_t>(mesh)]; }
    static void Draw(const Part& part);

private:
    std::vector<std::vector<Part>> meshes_;
};
