/*
 * Turns each primitive of a content model into a Part that holds its own GL buffers and the
 * material values needed to shade it. Parts are grouped by mesh in the model's order, so Mesh(i)
 * matches mesh i of the source. Draw issues the geometry alone: the caller applies a part's
 * texture, colour and other material values beforehand.
 */
#include "app/render/GpuModel.h"

#include <cmath>
#include <cstddef>

#include "engine/render/Model.h"

namespace {

// glTF's colours are linear; the game shades in display colours, as its built-in shapes are given.
float DisplayFromLinear(float linear) { return std::pow(std::max(linear, 0.0f), 1 / 2.2f); }

}  // namespace

GpuModel::GpuModel(const engine::Model& model, const TextureFinder& textureFor) {
    using Vertex = engine::Model::Vertex;
    for (const auto& mesh : model.meshes()) {
        // Added even for a mesh without primitives, so that later meshes keep their index.
        std::vector<Part>& parts = meshes_.emplace_back();
        for (const engine::Model::Primitive& primitive : mesh) {
            const engine::Model::Material& material = model.MaterialOf(primitive);
            Part part;
            part.indexCount = static_cast<GLsizei>(primitive.indices.size());
            // A negative index means no texture. The pointer is borrowed, so the texture must
            // outlive this model.
            part.texture = material.baseColorTexture >= 0 ? textureFor(material.baseColorTexture) : nullptr;
            // Brightens the middle tones, so a linear 0.5 becomes about 0.73; alpha is coverage,
            // not colour, and stays as it is.
            part.baseColor = {DisplayFromLinear(material.baseColor.r), DisplayFromLinear(material.baseColor.g),
                              DisplayFromLinear(material.baseColor.b), material.baseColor.a};
            // Zero stands for no cut-out, so a masked material whose cutoff is 0 gets 0.01 and is
            // still treated as masked.
            part.alphaCutoff = material.alphaMode == engine::Model::AlphaMode::Mask ? std::max(material.alphaCutoff, 0.01f) : 0;
            part.roughness = material.roughness;
            part.metallic = material.metallic;
            part.doubleSided = material.doubleSided;
            part.blended = material.alphaMode == engine::Model::AlphaMode::Blend;
            gl::GenVertexArrays(1, &part.vertexArray);
            gl::BindVertexArray(part.vertexArray);
            gl::GenBuffers(1, &part.vertexBuffer);
            gl::BindBuffer(GL_ARRAY_BUFFER, part.vertexBuffer);
            gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(primitive.vertices.size() * sizeof(Vertex)),
                           primitive.vertices.data(), GL_STATIC_DRAW);
            gl::GenBuffers(1, &part.indexBuffer);
            gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, part.indexBuffer);
            gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(primitive.indices.size() * sizeof(std::uint32_t)),
                           primitive.indices.data(), GL_STATIC_DRAW);
            const auto stride = static_cast<GLsizei>(sizeof(Vertex));
            gl::EnableVertexAttribArray(0);
            gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
            gl::EnableVertexAttribArray(1);
            gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, normal)));
            gl::EnableVertexAttribArray(2);
            gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
            gl::BindVertexArray(0);
            // Copies only the GL names; Part has no destructor, so the buffers live on until
            // ~GpuModel deletes them.
            parts.push_back(part);
        }
    }
}

// Frees the GL objects of each part but leaves the shared textures alone; the context must still
// be current.
GpuModel::~GpuModel() {
    for (const auto& parts : meshes_)
        for (const Part& part : parts) {
            gl::DeleteBuffers(1, &part.indexBuffer);
            gl::DeleteBuffers(1, &part.vertexBuffer);
            gl::DeleteVertexArrays(1, &part.vertexArray);
        }
}

void GpuModel::Draw(const Part& part) {
    gl::BindVertexArray(part.vertexArray);
    // Indices are 32-bit here, unlike GpuMesh's 16-bit ones, and the type must match the upload.
    gl::DrawElements(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT, nullptr);
    gl::BindVertexArray(0);
}
