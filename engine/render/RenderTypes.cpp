/*
 * Registers the render component classes with TypeRegistry in one call, one line per class.
 * SpriteRenderer shows what such a class carries: a kTypeName and a static Describe that takes its
 * FieldSet.
 */
#include "engine/render/RenderTypes.h"

#include "engine/content/ComponentType.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    TypeRegistry::Register<Camera>();
    TypeRegistry::Register<MeshRenderer>();
    TypeRegistry::Register<ModelRenderer>();
    TypeRegistry::Register<Environment>();
    TypeRegistry::Register<SpriteRenderer>();
    TypeRegistry::Register<ParticleSystem>();
    TypeRegistry::Register<Light>();
}

}  // namespace engine
