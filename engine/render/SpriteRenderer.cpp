/*
 * Exposes the picture name, tint and sorting order to content under their member names.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Describe(FieldSet<SpriteRenderer>& fields) {
    fields.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

}  // namespace engine
