/*
 * Exposes the shape name, own colour and optional material to content files.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::Describe(FieldSet<MeshRenderer>& fields) {
    fields.Field("mesh", &MeshRenderer::mesh)
        .Field("color", &MeshRenderer::color)
        .Field("material", &MeshRenderer::material);
}

}  // namespace engine
