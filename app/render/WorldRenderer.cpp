#include "app/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/render/BuiltInMeshes.h"
#include "app/render/CloudPicture.h"
#include "app/render/PngImage.h"
#include "app/render/ShaderSources.h"
#include "app/render/SpriteLibrary.h"
#include "app/render/TextRenderer.h"
#include "engine/core/GameObject.h"
#include "game/data/RenderQuality.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/content/ContentLibrary.h"
#include "engine/render/Environment.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"
#include "uifw/RectTransform.h"
#include "uifw/text/Translations.h"
#include "uifw/widgets/Text.h"

using engine::Color;
using engine::Vector3;

namespace {

// The cloud noise picture's side, in texels. Clouds drift this many sky units a second.
constexpr int kCloudPictureSize = 256;
constexpr engine::Vector2 kCloudDrift{0.004f, 0.0015f};
// The sun's shadows cover a square this wide, centred this far ahead of the first view: the
// shooter's ground and the nearer targets. The map has this many texels a side.
constexpr float kShadowHalfWidth = 60;
constexpr float kShadowAhead = 45;
constexpr int kShadowMapSize = 1024;
// A swaying top leans this far per unit of sway.
constexpr float kSwayReach = 1.0f;

// World text is set at this size and scaled, so it stays sharp up close; it reads over the
// sprites it labels (the ring numbers on a target), whatever their sorting order.
constexpr int kWorldTextPixels = 64;
constexpr int kWorldTextOrder = 1 << 30;
// Particles fly out this many sizes over their lifetime, within this cone.
constexpr float kParticleTravel = 10;
constexpr float kParticleConeDegrees = 25;

bool IsScreenUi(const engine::GameObject& object) {
    for (const engine::Transform* at = &object.transform(); at; at = at->parent())
        if (at->gameObject().GetComponent<uifw::RectTransform>()) return true;
    return false;
}

float SquaredDistance(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude(); }

const engine::Environment* SceneEnvironment() {
    for (const engine::Environment* environment : engine::FindObjectsOfType<engine::Environment>())
        if (environment->isActiveAndEnabled()) return environment;
    return nullptr;
}

}  // namespace

WorldRenderer::WorldRenderer(FlatPainter& flat, TextRenderer& text, SpriteLibrary& sprites)
    : flat_(flat), text_(text), sprites_(sprites) {}

WorldRenderer::~WorldRenderer() = default;

bool WorldRenderer::Build(gl::Dialect dialect, std::string& error) {
    if (!lit_.Build(dialect, shaders::kLitVertex, shaders::kLitFragment, error)) return false;
    if (!sky_.Build(dialect, shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    MeshData screen;
    const auto a = screen.AddVertex({-1, -1, 0}, {0, 0, -1}, {0, 0});
    const auto b = screen.AddVertex({1, -1, 0}, {0, 0, -1}, {1, 0});
    const auto c = screen.AddVertex({1, 1, 0}, {0, 0, -1}, {1, 1});
    const auto d = screen.AddVertex({-1, 1, 0}, {0, 0, -1}, {0, 1});
    screen.AddQuad(a, b, c, d);
    skyQuad_ = std::make_unique<GpuMesh>(screen);
    clouds_ = std::make_unique<Texture>(kCloudPictureSize, kCloudPictureSize, CloudPicture::Make(kCloudPictureSize).data(),
                                        Texture::Sampling::RepeatedMipmapped);
    std::string shadowError;
    shadowReady_ = shadow_.Build(dialect, kShadowMapSize, shadowError);
    if (!shadowReady_) engine::Log::Info(shadowError + "; no sun shadows");
    return true;
}

// ---- Gathering

void WorldRenderer::Gather() {
    opaque_.clear();
    blended_.clear();
    flats_.clear();
    particles_.clear();
    lights_.clear();
    shadowDrawn_ = false;
    look_ = SceneLook::Of(SceneEnvironment());
    high_ = RenderQuality::High();
    if (!high_) {
        look_.cloudCover = 0;
        look_.sway = 0;
    }
    GatherModels();
    GatherMeshes();
    GatherSprites();
    GatherTexts();
    GatherParticles();
    GatherLights();
}

const GpuMesh* WorldRenderer::MeshNamed(const std::string& name) {
    if (const auto it = meshes_.find(name); it != meshes_.end()) return it->second.get();
    if (unknownMeshes_.contains(name)) return nullptr;
    const auto data = BuiltInMeshes::Make(name);
    if (!data) {
        engine::Log::Warning("mesh \"" + name + "\" is not a built-in shape; it is not drawn");
        unknownMeshes_.insert(name);
        return nullptr;
    }
    return meshes_.emplace(name, std::make_unique<GpuMesh>(*data)).first->second.get();
}

void WorldRenderer::GatherMeshes() {
    for (const engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled() || ReplacedByModel(renderer->transform())) continue;
        const GpuMesh* mesh = MeshNamed(renderer->mesh);
        if (!mesh) continue;
        const Color color = renderer->EffectiveColor();
        if (color.a <= 0) continue;
        // The ground only takes shadows: drawing it into the sun's map would cost the most and darken nothing.
        MeshItem item{&renderer->transform(), mesh, nullptr, Matrix4::WorldOf(renderer->transform()), color,
                      renderer->transform().position(), renderer->mesh != "Plane"};
        (color.a < 1 ? blended_ : opaque_).push_back(item);
    }
}

bool WorldRenderer::ReplacedByModel(const engine::Transform& transform) const {
    for (const engine::Transform* at = &transform; at; at = at->parent())
        if (std::binary_search(replaced_.begin(), replaced_.end(), at)) return true;
    return false;
}

void WorldRenderer::GatherModels() {
    replaced_.clear();
    for (const engine::ModelRenderer* renderer : engine::FindObjectsOfType<engine::ModelRenderer>()) {
        if (!renderer->isActiveAndEnabled() || !renderer->loaded()) continue;
        replaced_.push_back(&renderer->transform());
        for (const auto& hidden : renderer->hidden())
            if (hidden) replaced_.push_back(&hidden->transform());
        if (renderer->color.a <= 0) continue;
        const GpuModel& gpu = GpuModelOf(*renderer->loaded());
        const engine::Transform& at = renderer->transform();
        const Matrix4 root = Matrix4::Translation(at.position()) * Matrix4::Rotation(at.rotation()) *
                             Matrix4::TranslationRotationScale(renderer->offset, renderer->RootRotation(),
                                                               Vector3{1, 1, 1} * renderer->scale);
        for (const int node : renderer->loaded()->roots()) PlaceNode(*renderer, gpu, node, root);
    }
    std::sort(replaced_.begin(), replaced_.end());
}

void WorldRenderer::PlaceNode(const engine::ModelRenderer& renderer, const GpuModel& gpu, int index, const Matrix4& parent) {
    const engine::Model::Node& node = renderer.loaded()->nodes()[static_cast<std::size_t>(index)];
    const engine::Transform* follower = renderer.FollowerOf(index);
    const Matrix4 world = follower ? Matrix4::WorldOf(*follower)
                                   : parent * Matrix4::TranslationRotationScale(node.position, node.rotation, node.scale);
    if (node.mesh >= 0) {
        const Vector3 position{world.At(0, 3), world.At(1, 3), world.At(2, 3)};
        for (const GpuModel::Part& part : gpu.Mesh(node.mesh)) {
            const Color& tint = renderer.color;
            const Color color{part.baseColor.r * tint.r, part.baseColor.g * tint.g, part.baseColor.b * tint.b, part.baseColor.a * tint.a};
            MeshItem item{&renderer.transform(), nullptr, &part, world, color, position, true};
            (part.blended || color.a < 1 ? blended_ : opaque_).push_back(item);
        }
    }
    for (const int child : node.children) PlaceNode(renderer, gpu, child, world);
}

const GpuModel& WorldRenderer::GpuModelOf(const engine::Model& model) {
    auto& gpu = models_[&model];
    if (!gpu) gpu = std::make_unique<GpuModel>(model, [&](int texture) { return ModelTexture(model, texture); });
    return *gpu;
}

const Texture* WorldRenderer::ModelTexture(const engine::Model& model, int index) {
    const engine::Model::Texture& texture = model.textures()[static_cast<std::size_t>(index)];
    if (const auto it = modelTextures_.find(texture.key); it != modelTextures_.end()) return it->second.get();
    std::string error;
    std::optional<std::string> bytes = texture.embeddedPng;
    if (texture.embeddedPng.empty()) bytes = engine::ContentLibrary::ReadContentFile(texture.key, error);
    std::optional<PngImage> image = bytes ? PngImage::Decode(*bytes, texture.key, error) : std::nullopt;
    std::unique_ptr<Texture> uploaded;
    if (image)
        uploaded = std::make_unique<Texture>(image->width(), image->height(), image->bytes().data(), Texture::Sampling::RepeatedMipmapped);
    else
        engine::Log::Warning(model.name() + ": texture " + error + "; drawn in its base colour");
    return modelTextures_.emplace(texture.key, std::move(uploaded)).first->second.get();
}

void WorldRenderer::GatherSprites() {
    for (const engine::SpriteRenderer* sprite : engine::FindObjectsOfType<engine::SpriteRenderer>()) {
        if (!sprite->isActiveAndEnabled() || sprite->color.a <= 0) continue;
        const Matrix4 model = Matrix4::WorldOf(sprite->transform()) * Matrix4::Translation({-0.5f, -0.5f, 0});
        FlatStyle style = sprites_.Style(sprite->sprite, sprite->color, 0);
        style.edge = 0.04f;
        flats_.push_back({&sprite->transform(), model, style, sprite->transform().position(), sprite->sortingOrder});
    }
}

void WorldRenderer::GatherTexts() {
    for (const uifw::Text* text : engine::FindObjectsOfType<uifw::Text>()) {
        const engine::GameObject& object = text->gameObject();
        if (!text->isActiveAndEnabled() || object.layer() == "UI" || IsScreenUi(object)) continue;
        const Texture* picture = text_.Render(uifw::Translations::Shown(*text), kWorldTextPixels);
        if (!picture) continue;
        const float height = static_cast<float>(picture->height()) / kWorldTextPixels * static_cast<float>(text->fontSize) *
                             kWorldTextUnitsPerPoint;
        const float width = height * static_cast<float>(picture->width()) / static_cast<float>(picture->height());
        const Matrix4 model = Matrix4::WorldOf(text->transform()) * Matrix4::Scaling({width, height, 1}) *
                              Matrix4::Translation({-0.5f, -0.5f, 0});
        const FlatStyle style{.shape = FlatStyle::Shape::Textured, .color = text->color, .texture = picture,
                              .uv = {0, 1, 1, -1}};
        flats_.push_back({&text->transform(), model, style, text->transform().position(), kWorldTextOrder});
    }
}

void WorldRenderer::GatherParticles() {
    for (const engine::ParticleSystem* system : engine::FindObjectsOfType<engine::ParticleSystem>()) {
        if (!system->isActiveAndEnabled() || system->lifetime <= 0) continue;
        const int count = system->liveCount();
        if (count <= 0) continue;
        const float age = std::clamp((engine::Time::time() - system->lastEmitTime()) / system->lifetime, 0.0f, 1.0f);
        const engine::Transform& at = system->transform();
        particles_.push_back({at.position(), at.forward(), at.right(), at.up(), system->color, system->size, age, count});
    }
}

void WorldRenderer::GatherLights() {
    for (const engine::Light* light : engine::FindObjectsOfType<engine::Light>()) {
        if (!light->isActiveAndEnabled() || light->range <= 0) continue;
        const Vector3 color = Vector3{light->color.r, light->color.g, light->color.b} * light->intensity;
        lights_.push_back({light->transform().position(), color, light->range});
    }
}

// ---- Drawing

bool WorldRenderer::View::Shows(const engine::Transform& transform) const {
    return !hidden || !transform.IsChildOf(*hidden);
}

void WorldRenderer::Draw(const engine::Camera& camera, engine::Rect viewport, const engine::Transform* hidden,
                         std::optional<float> fieldOfView) {
    if (high_ && shadowReady_ && !shadowDrawn_) DrawShadows(camera);
    const float fov = fieldOfView.value_or(camera.fieldOfView);
    const auto x = static_cast<GLint>(std::lround(viewport.x));
    const auto y = static_cast<GLint>(std::lround(viewport.y));
    const auto width = static_cast<GLsizei>(std::max(1L, std::lround(viewport.width)));
    const auto height = static_cast<GLsizei>(std::max(1L, std::lround(viewport.height)));
    gl::Viewport(x, y, width, height);
    gl::Scissor(x, y, width, height);
    gl::Enable(GL_SCISSOR_TEST);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_DEPTH_BUFFER_BIT);

    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    DrawSky(camera, fov, aspect);
    const engine::Transform& eye = camera.transform();
    const View view{Matrix4::Perspective(fov, aspect, camera.nearClipPlane, camera.farClipPlane) *
                        Matrix4::View(eye.position(), eye.rotation()),
                    eye.position(), eye.rotation(), hidden};
    UseLights(view);
    DrawMeshes(view, opaque_, false);
    DrawMeshes(view, blended_, true);
    DrawFlats(view);
    DrawParticles(view);
    gl::Disable(GL_SCISSOR_TEST);
}

void WorldRenderer::DrawShadows(const engine::Camera& camera) {
    shadowDrawn_ = true;
    const engine::Transform& eye = camera.transform();
    Vector3 ahead = eye.forward();
    ahead.y = 0;
    ahead = ahead.SqrMagnitude() > 1e-6f ? ahead.Normalized() : Vector3::Forward();
    shadow_.Begin(eye.position() + ahead * kShadowAhead, kShadowHalfWidth, look_.towardSun);
    ShaderProgram& program = shadow_.program();
    const GLint model = program.Location("uModel");
    const GLint textured = program.Location("uTextured");
    const GLint cutoff = program.Location("uAlphaCutoff");
    for (const MeshItem& item : opaque_) {
        if (!item.castsShadow) continue;
        gl::UniformMatrix4fv(model, 1, GL_FALSE, item.model.m.data());
        const GpuModel::Part* part = item.part;
        gl::Uniform1i(textured, part && part->texture ? 1 : 0);
        if (part && part->texture) part->texture->Bind(0);
        gl::Uniform1f(cutoff, part ? part->alphaCutoff : 0.0f);
        if (part) GpuModel::Draw(*part);
        else item.mesh->Draw();
    }
    shadow_.End();
}

void WorldRenderer::DrawSky(const engine::Camera& camera, float fieldOfView, float aspect) {
    gl::Disable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_BLEND);
    gl::Disable(GL_CULL_FACE);
    const float halfHeight = std::tan(fieldOfView * 0.5f * engine::kDegToRad);
    const engine::Transform& eye = camera.transform();
    const Vector3 right = eye.right() * (halfHeight * aspect), up = eye.up() * halfHeight, forward = eye.forward();
    sky_.Use();
    gl::Uniform3f(sky_.Location("uRight"), right.x, right.y, right.z);
    gl::Uniform3f(sky_.Location("uUp"), up.x, up.y, up.z);
    gl::Uniform3f(sky_.Location("uForward"), forward.x, forward.y, forward.z);
    const SceneLook& look = look_;
    gl::Uniform3f(sky_.Location("uHorizon"), look.horizon.x, look.horizon.y, look.horizon.z);
    gl::Uniform3f(sky_.Location("uZenith"), look.zenith.x, look.zenith.y, look.zenith.z);
    gl::Uniform3f(sky_.Location("uBelow"), look.belowHorizon.x, look.belowHorizon.y, look.belowHorizon.z);
    gl::Uniform3f(sky_.Location("uSunDirection"), look.towardSun.x, look.towardSun.y, look.towardSun.z);
    gl::Uniform3f(sky_.Location("uSunColor"), look.sunColor.x, look.sunColor.y, look.sunColor.z);
    gl::Uniform3f(sky_.Location("uCloudColor"), look.cloudColor.x, look.cloudColor.y, look.cloudColor.z);
    gl::Uniform1f(sky_.Location("uCloudCover"), look.cloudCover);
    const engine::Vector2 drift = kCloudDrift * engine::Time::time();
    gl::Uniform2f(sky_.Location("uCloudDrift"), drift.x, drift.y);
    gl::Uniform1i(sky_.Location("uClouds"), 0);
    clouds_->Bind(0);
    skyQuad_->Draw();
}

void WorldRenderer::UseLights(const View& view) {
    // The nearest lights that are on; the range holds only a muzzle light or two.
    std::sort(lights_.begin(), lights_.end(), [&](const PointLight& a, const PointLight& b) {
        return SquaredDistance(a.position, view.position) < SquaredDistance(b.position, view.position);
    });
    const int count = std::min(static_cast<int>(lights_.size()), shaders::kMaxPointLights);
    float places[4 * shaders::kMaxPointLights] = {};
    float colors[3 * shaders::kMaxPointLights] = {};
    for (int i = 0; i < count; ++i) {
        const PointLight& light = lights_[static_cast<std::size_t>(i)];
        const float place[4] = {light.position.x, light.position.y, light.position.z, light.range};
        std::copy(place, place + 4, places + 4 * i);
        const float color[3] = {light.color.x, light.color.y, light.color.z};
        std::copy(color, color + 3, colors + 3 * i);
    }
    const SceneLook& look = look_;
    lit_.Use();
    gl::Uniform3f(lit_.Location("uSunDirection"), look.towardSun.x, look.towardSun.y, look.towardSun.z);
    gl::Uniform3f(lit_.Location("uSunColor"), look.sunColor.x, look.sunColor.y, look.sunColor.z);
    gl::Uniform3f(lit_.Location("uAmbient"), look.skyAmbient.x, look.skyAmbient.y, look.skyAmbient.z);
    gl::Uniform3f(lit_.Location("uGroundAmbient"), look.groundAmbient.x, look.groundAmbient.y, look.groundAmbient.z);
    gl::Uniform3f(lit_.Location("uHazeColor"), look.hazeColor.x, look.hazeColor.y, look.hazeColor.z);
    gl::Uniform1f(lit_.Location("uHazeDensity"), look.hazeDensity);
    gl::Uniform3f(lit_.Location("uEye"), view.position.x, view.position.y, view.position.z);
    const engine::Vector2 sway = look.swayToward * (look.sway * kSwayReach);
    gl::Uniform2f(lit_.Location("uSway"), sway.x, sway.y);
    gl::Uniform1f(lit_.Location("uTime"), engine::Time::time());
    gl::Uniform1i(lit_.Location("uTexture"), 0);
    gl::Uniform1f(lit_.Location("uSheen"), high_ ? 1.0f : 0.0f);
    const bool shadowed = high_ && shadowReady_;
    gl::Uniform1f(lit_.Location("uShadowStrength"), shadowed ? look.shadowStrength : 0.0f);
    gl::Uniform1i(lit_.Location("uShadowMap"), 1);
    if (shadowed) {
        gl::UniformMatrix4fv(lit_.Location("uShadowMatrix"), 1, GL_FALSE, shadow_.lightViewProjection().m.data());
        shadow_.BindDepth(1);
    }
    gl::Uniform1i(lit_.Location("uLightCount"), count);
    gl::Uniform4fv(lit_.Location("uLightPlaces"), shaders::kMaxPointLights, places);
    gl::Uniform3fv(lit_.Location("uLightColors"), shaders::kMaxPointLights, colors);
}

void WorldRenderer::DrawMeshes(const View& view, std::vector<MeshItem>& items, bool blended) {
    if (items.empty()) return;
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    gl::FrontFace(GL_CCW);
    if (blended) {
        // Far to near, so what is behind shows through what is in front.
        std::sort(items.begin(), items.end(), [&](const MeshItem& a, const MeshItem& b) {
            return SquaredDistance(a.position, view.position) > SquaredDistance(b.position, view.position);
        });
        gl::Enable(GL_BLEND);
        gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl::DepthMask(GL_FALSE);
    } else {
        gl::Disable(GL_BLEND);
        gl::DepthMask(GL_TRUE);
    }
    lit_.Use();
    gl::UniformMatrix4fv(lit_.Location("uViewProjection"), 1, GL_FALSE, view.viewProjection.m.data());
    const GLint model = lit_.Location("uModel");
    const GLint normal = lit_.Location("uNormalMatrix");
    const GLint color = lit_.Location("uColor");
    const GLint textured = lit_.Location("uTextured");
    const GLint cutoff = lit_.Location("uAlphaCutoff");
    const GLint roughness = lit_.Location("uRoughness");
    const GLint metallic = lit_.Location("uMetallic");
    const GLint textureSize = lit_.Location("uTextureSize");
    for (const MeshItem& item : items) {
        if (!view.Shows(*item.transform)) continue;
        gl::UniformMatrix4fv(model, 1, GL_FALSE, item.model.m.data());
        gl::UniformMatrix3fv(normal, 1, GL_FALSE, item.model.NormalMatrix().data());
        gl::Uniform4f(color, item.color.r, item.color.g, item.color.b, item.color.a);
        const GpuModel::Part* part = item.part;
        gl::Uniform1i(textured, part && part->texture ? 1 : 0);
        if (part && part->texture) {
            part->texture->Bind(0);
            gl::Uniform2f(textureSize, static_cast<float>(part->texture->width()), static_cast<float>(part->texture->height()));
        }
        gl::Uniform1f(cutoff, part ? part->alphaCutoff : 0.0f);
        gl::Uniform1f(roughness, part ? part->roughness : 1.0f);
        gl::Uniform1f(metallic, part ? part->metallic : 0.0f);
        // Leaves and grass are seen from both sides.
        if (part && part->doubleSided) gl::Disable(GL_CULL_FACE);
        if (part) GpuModel::Draw(*part);
        else item.mesh->Draw();
        if (part && part->doubleSided) gl::Enable(GL_CULL_FACE);
    }
}

void WorldRenderer::DrawFlats(const View& view) {
    if (flats_.empty()) return;
    // Sprites sort by their order first, as in 2D; then far to near.
    std::sort(flats_.begin(), flats_.end(), [&](const FlatItem& a, const FlatItem& b) {
        if (a.order != b.order) return a.order < b.order;
        return SquaredDistance(a.position, view.position) > SquaredDistance(b.position, view.position);
    });
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const FlatItem& item : flats_)
        if (view.Shows(*item.transform)) flat_.Draw(view.viewProjection * item.model, item.style);
}

void WorldRenderer::DrawParticles(const View& view) {
    if (particles_.empty()) return;
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);  // glowing: light adds up
    const Matrix4 facing = Matrix4::Rotation(view.rotation);
    for (const ParticleBurst& burst : particles_) {
        const float size = burst.size * (1 + burst.age);
        const FlatStyle style{.shape = FlatStyle::Shape::Disc,
                              .color = {burst.color.r, burst.color.g, burst.color.b, burst.color.a * (1 - burst.age)},
                              .edge = 0.8f};
        for (int i = 0; i < burst.count; ++i) {
            // Spread evenly over a cone about the emitter's forward: a golden-angle spiral.
            const float around = static_cast<float>(i) * 2.39996f;
            const float away = kParticleConeDegrees * engine::kDegToRad *
                               std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(burst.count));
            const Vector3 direction = burst.forward * std::cos(away) +
                                      (burst.right * std::cos(around) + burst.up * std::sin(around)) * std::sin(away);
            const Vector3 place = burst.position + direction * (burst.size * kParticleTravel * burst.age);
            const Matrix4 model = Matrix4::Translation(place) * facing * Matrix4::Scaling({size, size, 1}) *
                                  Matrix4::Translation({-0.5f, -0.5f, 0});
            flat_.Draw(view.viewProjection * model, style);
        }
    }
}
