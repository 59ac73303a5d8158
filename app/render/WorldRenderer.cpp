/*
 * Draws the 3D world for a camera: sky, meshes, sprites, world text and particles. `Gather` walks
 * the active scene objects once and fills flat lists, which `Draw` then paints into a viewport, so
 * one gathering can serve several cameras. `Build` must have succeeded before the first `Draw`, as
 * it makes the shaders and the sky's quad. The lists hold plain pointers to transforms, meshes and
 * textures, so those must live until the drawing is done. `Draw` re-sorts the lists in place for
 * its own eye point, and its passes set the depth, blend and culling state they need.
 */
#include "app/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/render/BuiltInMeshes.h"
#include "app/render/ShaderSources.h"
#include "app/render/SpriteLibrary.h"
#include "app/render/TextRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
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

// The light of the range: a high sun behind the shooter's right shoulder and a bright sky.
constexpr Vector3 kTowardSun{0.35f, 0.8f, -0.5f};
constexpr Vector3 kSunColor{0.55f, 0.53f, 0.5f};
constexpr Vector3 kAmbient{0.5f, 0.52f, 0.56f};
constexpr Vector3 kSkyHorizon{0.80f, 0.87f, 0.93f};
constexpr Vector3 kSkyZenith{0.33f, 0.55f, 0.85f};
constexpr Vector3 kBelowHorizon{0.45f, 0.5f, 0.42f};

// World text is set at this size and scaled, so it stays sharp up close; it reads over the
// sprites it labels (the ring numbers on a target), whatever their sorting order.
constexpr int kWorldTextPixels = 64;
// About a billion: above any ordinary sorting order, yet still within an int.
constexpr int kWorldTextOrder = 1 << 30;
// Particles fly out this many sizes over their lifetime, within this cone.
constexpr float kParticleTravel = 10;
// Measured from the emitter's forward to the edge, so the whole cone is 50 degrees wide.
constexpr float kParticleConeDegrees = 25;

// True when the object or an ancestor has a RectTransform, which means the UI pass is the one to
// draw it.
bool IsScreenUi(const engine::GameObject& object) {
    for (const engine::Transform* at = &object.transform(); at; at = at->parent())
        if (at->gameObject().GetComponent<uifw::RectTransform>()) return true;
    return false;
}

// Enough for comparing distances, and it spares the square root.
float SquaredDistance(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude(); }

}  // namespace

WorldRenderer::WorldRenderer(FlatPainter& flat, TextRenderer& text, SpriteLibrary& sprites)
    : flat_(flat), text_(text), sprites_(sprites) {}

WorldRenderer::~WorldRenderer() = default;

// Stops at the first shader that fails and returns false with `error` handed to that build. Needs
// a current GL context.
bool WorldRenderer::Build(gl::Dialect dialect, std::string& error) {
    if (!lit_.Build(dialect, shaders::kLitVertex, shaders::kLitFragment, error)) return false;
    if (!sky_.Build(dialect, shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    // A quad whose corners run from -1 to 1 and so cover the whole viewport; `DrawSky` passes no
    // matrix for it.
    MeshData screen;
    const auto a = screen.AddVertex({-1, -1, 0}, {0, 0, -1}, {0, 0});
    const auto b = screen.AddVertex({1, -1, 0}, {0, 0, -1}, {1, 0});
    const auto c = screen.AddVertex({1, 1, 0}, {0, 0, -1}, {1, 1});
    const auto d = screen.AddVertex({-1, 1, 0}, {0, 0, -1}, {0, 1});
    screen.AddQuad(a, b, c, d);
    skyQuad_ = std::make_unique<GpuMesh>(screen);
    return true;
}

// ---- Gathering

void WorldRenderer::Gather() {
    // Everything is rebuilt from nothing, because the old entries may point to objects that have
    // since been destroyed.
    opaque_.clear();
    blended_.clear();
    flats_.clear();
    particles_.clear();
    lights_.clear();
    GatherMeshes();
    GatherSprites();
    GatherTexts();
    GatherParticles();
    GatherLights();
}

// Makes a mesh on first use and keeps it, so the returned pointer stays good while `meshes_` holds
// its entry. Unknown names are remembered too, which limits the warning to one per name and avoids
// trying the name again every frame.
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
        if (!renderer->isActiveAndEnabled()) continue;
        const GpuMesh* mesh = MeshNamed(renderer->mesh);
        if (!mesh) continue;
        const Color color = renderer->EffectiveColor();
        if (color.a <= 0) continue;
        // The transform is kept beside the finished matrix because `View::Shows` needs it to test
        // the hierarchy for each view. An alpha below 1 sends the item to the blended pass,
        // anything else to the opaque one.
        MeshItem item{&renderer->transform(), mesh, Matrix4::WorldOf(renderer->transform()), color, renderer->transform().position()};
        (color.a < 1 ? blended_ : opaque_).push_back(item);
    }
}

void WorldRenderer::GatherSprites() {
    for (const engine::SpriteRenderer* sprite : engine::FindObjectsOfType<engine::SpriteRenderer>()) {
        if (!sprite->isActiveAndEnabled() || sprite->color.a <= 0) continue;
        // The rightmost factor acts first: it moves the unit square's corner from (0, 0) to (-0.5,
        // -0.5), so the sprite is centred on its transform and scales and turns about its middle.
        const Matrix4 model = Matrix4::WorldOf(sprite->transform()) * Matrix4::Translation({-0.5f, -0.5f, 0});
        FlatStyle style = sprites_.Style(sprite->sprite, sprite->color, 0);
        style.edge = 0.04f;
        flats_.push_back({&sprite->transform(), model, style, sprite->transform().position(), sprite->sortingOrder});
    }
}

void WorldRenderer::GatherTexts() {
    for (const uifw::Text* text : engine::FindObjectsOfType<uifw::Text>()) {
        const engine::GameObject& object = text->gameObject();
        // Text on the UI layer or under a RectTransform belongs to the screen and would otherwise
        // be drawn twice.
        if (!text->isActiveAndEnabled() || object.layer() == "UI" || IsScreenUi(object)) continue;
        // Asking for the picture also marks it as used in this frame, which keeps it from being
        // dropped. Text that cannot be set, or is empty, gives null and is skipped.
        const Texture* picture = text_.Render(uifw::Translations::Shown(*text), kWorldTextPixels);
        if (!picture) continue;
        // The picture's height in lines of 64 pixels, times the font size, in world units: a
        // picture 128 pixels high at font size 10 stands 20 points tall.
        const float height = static_cast<float>(picture->height()) / kWorldTextPixels * static_cast<float>(text->fontSize) *
                             kWorldTextUnitsPerPoint;
        // Keeps the picture's proportions: 256 by 64 pixels comes out four times as wide as it is
        // high.
        const float width = height * static_cast<float>(picture->width()) / static_cast<float>(picture->height());
        // Centred first, then sized, and only then placed by the transform, whose own scale
        // therefore applies on top.
        const Matrix4 model = Matrix4::WorldOf(text->transform()) * Matrix4::Scaling({width, height, 1}) *
                              Matrix4::Translation({-0.5f, -0.5f, 0});
        const FlatStyle style{.shape = FlatStyle::Shape::Textured, .color = text->color, .texture = picture,
                              .uv = {0, 1, 1, -1}};
        flats_.push_back({&text->transform(), model, style, text->transform().position(), kWorldTextOrder});
    }
}

void WorldRenderer::GatherParticles() {
    for (const engine::ParticleSystem* system : engine::FindObjectsOfType<engine::ParticleSystem>()) {
        // A lifetime of zero would divide by zero in the age below.
        if (!system->isActiveAndEnabled() || system->lifetime <= 0) continue;
        const int count = system->liveCount();
        if (count <= 0) continue;
        // Share of the lifetime gone by: half a second after the emission with a lifetime of 2
        // gives 0.25. The whole burst shares this one age.
        const float age = std::clamp((engine::Time::time() - system->lastEmitTime()) / system->lifetime, 0.0f, 1.0f);
        const engine::Transform& at = system->transform();
        particles_.push_back({at.position(), at.forward(), at.right(), at.up(), system->color, system->size, age, count});
    }
}

void WorldRenderer::GatherLights() {
    for (const engine::Light* light : engine::FindObjectsOfType<engine::Light>()) {
        if (!light->isActiveAndEnabled() || light->range <= 0) continue;
        // Intensity is folded into the colour, so brightness needs no value of its own in the
        // shader.
        const Vector3 color = Vector3{light->color.r, light->color.g, light->color.b} * light->intensity;
        lights_.push_back({light->transform().position(), color, light->range});
    }
}

// ---- Drawing

bool WorldRenderer::View::Shows(const engine::Transform& transform) const {
    // With no `hidden` transform everything shows; otherwise whatever counts as its child is left
    // out of this view only.
    return !hidden || !transform.IsChildOf(*hidden);
}

// Paints the lists from the last `Gather` into `viewport`, in pixels. `fieldOfView`, when given,
// replaces the camera's own without changing the camera.
void WorldRenderer::Draw(const engine::Camera& camera, engine::Rect viewport, const engine::Transform* hidden,
                         std::optional<float> fieldOfView) {
    const float fov = fieldOfView.value_or(camera.fieldOfView);
    const auto x = static_cast<GLint>(std::lround(viewport.x));
    const auto y = static_cast<GLint>(std::lround(viewport.y));
    // At least one pixel, so a collapsed viewport cannot make the aspect below divide by zero.
    const auto width = static_cast<GLsizei>(std::max(1L, std::lround(viewport.width)));
    const auto height = static_cast<GLsizei>(std::max(1L, std::lround(viewport.height)));
    gl::Viewport(x, y, width, height);
    // Clearing ignores the viewport but obeys the scissor, which is what keeps the depth of the
    // rest of the screen intact.
    gl::Scissor(x, y, width, height);
    gl::Enable(GL_SCISSOR_TEST);
    // A depth clear does nothing while depth writes are off, and the sprite and particle passes of
    // an earlier view leave them off. Colour is not cleared, since the sky covers the whole
    // rectangle.
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_DEPTH_BUFFER_BIT);

    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    DrawSky(camera, fov, aspect);
    const engine::Transform& eye = camera.transform();
    const View view{Matrix4::Perspective(fov, aspect, camera.nearClipPlane, camera.farClipPlane) *
                        Matrix4::View(eye.position(), eye.rotation()),
                    eye.position(), eye.rotation(), hidden};
    // Sets uniforms that stay with the lit program, so one call before the meshes serves both mesh
    // passes.
    UseLights(view);
    // Opaque meshes go first and write depth; the later passes test against it, so walls hide the
    // glass, sprites and sparks behind them.
    DrawMeshes(view, opaque_, false);
    DrawMeshes(view, blended_, true);
    DrawFlats(view);
    DrawParticles(view);
    // Later drawing must not stay confined to this viewport; the UI renderer counts on finding the
    // scissor off.
    gl::Disable(GL_SCISSOR_TEST);
}

// Fills the viewport without testing or writing depth, so everything drawn after it lands in
// front.
void WorldRenderer::DrawSky(const engine::Camera& camera, float fieldOfView, float aspect) {
    gl::Disable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_BLEND);
    gl::Disable(GL_CULL_FACE);
    // Half the picture's height at one unit ahead of the eye: a field of view of 90 degrees gives
    // 1.
    const float halfHeight = std::tan(fieldOfView * 0.5f * engine::kDegToRad);
    const engine::Transform& eye = camera.transform();
    // `right` and `up` reach from the middle of the picture to its edges at that distance, so the
    // ray through the top right corner is forward + right + up.
    const Vector3 right = eye.right() * (halfHeight * aspect), up = eye.up() * halfHeight, forward = eye.forward();
    sky_.Use();
    gl::Uniform3f(sky_.Location("uRight"), right.x, right.y, right.z);
    gl::Uniform3f(sky_.Location("uUp"), up.x, up.y, up.z);
    gl::Uniform3f(sky_.Location("uForward"), forward.x, forward.y, forward.z);
    gl::Uniform3f(sky_.Location("uHorizon"), kSkyHorizon.x, kSkyHorizon.y, kSkyHorizon.z);
    gl::Uniform3f(sky_.Location("uZenith"), kSkyZenith.x, kSkyZenith.y, kSkyZenith.z);
    gl::Uniform3f(sky_.Location("uBelow"), kBelowHorizon.x, kBelowHorizon.y, kBelowHorizon.z);
    skyQuad_->Draw();
}

void WorldRenderer::UseLights(const View& view) {
    // The nearest lights that are on; the range holds only a muzzle light or two.
    std::sort(lights_.begin(), lights_.end(), [&](const PointLight& a, const PointLight& b) {
        return SquaredDistance(a.position, view.position) < SquaredDistance(b.position, view.position);
    });
    // Lights beyond the shader's limit are dropped, and after the sort those are the farthest.
    const int count = std::min(static_cast<int>(lights_.size()), shaders::kMaxPointLights);
    // Zeroed because the full arrays are uploaded whatever the count, so the unused slots hold no
    // stray values.
    float places[4 * shaders::kMaxPointLights] = {};
    float colors[3 * shaders::kMaxPointLights] = {};
    for (int i = 0; i < count; ++i) {
        const PointLight& light = lights_[static_cast<std::size_t>(i)];
        // The range travels as the fourth component beside the position.
        const float place[4] = {light.position.x, light.position.y, light.position.z, light.range};
        std::copy(place, place + 4, places + 4 * i);
        const float color[3] = {light.color.x, light.color.y, light.color.z};
        std::copy(color, color + 3, colors + 3 * i);
    }
    // The constant gives only a direction and is not of unit length.
    const Vector3 sun = kTowardSun.Normalized();
    // Uniform calls act on the program in use, so this has to come first.
    lit_.Use();
    gl::Uniform3f(lit_.Location("uSunDirection"), sun.x, sun.y, sun.z);
    gl::Uniform3f(lit_.Location("uSunColor"), kSunColor.x, kSunColor.y, kSunColor.z);
    gl::Uniform3f(lit_.Location("uAmbient"), kAmbient.x, kAmbient.y, kAmbient.z);
    gl::Uniform1i(lit_.Location("uLightCount"), count);
    gl::Uniform4fv(lit_.Location("uLightPlaces"), shaders::kMaxPointLights, places);
    gl::Uniform3fv(lit_.Location("uLightColors"), shaders::kMaxPointLights, colors);
}

// Draws one list with the lit shader, relying on `UseLights` having set its lights for this view.
// A blended list is sorted in place.
void WorldRenderer::DrawMeshes(const View& view, std::vector<MeshItem>& items, bool blended) {
    if (items.empty()) return;
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::Enable(GL_CULL_FACE);
    // Back faces are skipped, so a mesh must wind its triangles anticlockwise as seen from
    // outside.
    gl::CullFace(GL_BACK);
    gl::FrontFace(GL_CCW);
    if (blended) {
        // Far to near, so what is behind shows through what is in front.
        std::sort(items.begin(), items.end(), [&](const MeshItem& a, const MeshItem& b) {
            return SquaredDistance(a.position, view.position) > SquaredDistance(b.position, view.position);
        });
        gl::Enable(GL_BLEND);
        // Alpha gets factors of its own so that coverage accumulates: 0.5 drawn over 0.5 gives
        // 0.75.
        gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Still tested against the opaque meshes, but not written, so one see-through surface
        // cannot block another.
        gl::DepthMask(GL_FALSE);
    } else {
        gl::Disable(GL_BLEND);
        // Needed because `DrawSky` has switched depth writes off.
        gl::DepthMask(GL_TRUE);
    }
    lit_.Use();
    gl::UniformMatrix4fv(lit_.Location("uViewProjection"), 1, GL_FALSE, view.viewProjection.m.data());
    const GLint model = lit_.Location("uModel");
    const GLint normal = lit_.Location("uNormalMatrix");
    const GLint color = lit_.Location("uColor");
    for (const MeshItem& item : items) {
        if (!view.Shows(*item.transform)) continue;
        gl::UniformMatrix4fv(model, 1, GL_FALSE, item.model.m.data());
        // Normals need their own matrix to stay perpendicular to surfaces that are scaled
        // unevenly.
        gl::UniformMatrix3fv(normal, 1, GL_FALSE, item.model.NormalMatrix().data());
        gl::Uniform4f(color, item.color.r, item.color.g, item.color.b, item.color.a);
        item.mesh->Draw();
    }
}

void WorldRenderer::DrawFlats(const View& view) {
    if (flats_.empty()) return;
    // Sprites sort by their order first, as in 2D; then far to near.
    std::sort(flats_.begin(), flats_.end(), [&](const FlatItem& a, const FlatItem& b) {
        // A higher order is painted later whatever the distance, so a label stays over its target;
        // opaque meshes in front still hide both.
        if (a.order != b.order) return a.order < b.order;
        return SquaredDistance(a.position, view.position) > SquaredDistance(b.position, view.position);
    });
    gl::Enable(GL_DEPTH_TEST);
    // Flats lying in one plane would fight over depth; without writes the sorted order alone
    // decides.
    gl::DepthMask(GL_FALSE);
    // Sprites and text can be seen from behind too.
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const FlatItem& item : flats_)
        if (view.Shows(*item.transform)) flat_.Draw(view.viewProjection * item.model, item.style);
}

// Bursts need no sorting, because adding light gives the same sum in any order.
void WorldRenderer::DrawParticles(const View& view) {
    if (particles_.empty()) return;
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);  // glowing: light adds up
    // The camera's own rotation, which turns the discs parallel to the picture.
    const Matrix4 facing = Matrix4::Rotation(view.rotation);
    for (const ParticleBurst& burst : particles_) {
        // Discs grow to twice their size while fading out: at age 0.5 they are 1.5 times as large
        // with half the alpha.
        const float size = burst.size * (1 + burst.age);
        const FlatStyle style{.shape = FlatStyle::Shape::Disc,
                              .color = {burst.color.r, burst.color.g, burst.color.b, burst.color.a * (1 - burst.age)},
                              .edge = 0.8f};
        for (int i = 0; i < burst.count; ++i) {
            // Spread evenly over a cone about the emitter's forward: a golden-angle spiral.
            const float around = static_cast<float>(i) * 2.39996f;
            // The square root evens out the spacing, since rings farther from the axis have more
            // room. With 4 particles the first leaves at about 8.8 degrees and the last at 23.4,
            // inside the limit of 25.
            const float away = kParticleConeDegrees * engine::kDegToRad *
                               std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(burst.count));
            // Depends only on the index, the count and the emitter's axes, so a particle keeps its
            // course from frame to frame without any stored state.
            const Vector3 direction = burst.forward * std::cos(away) +
                                      (burst.right * std::cos(around) + burst.up * std::sin(around)) * std::sin(away);
            // Distance grows evenly with age: size 0.1 at age 0.5 is 0.1 * 10 * 0.5 = 0.5 units
            // out.
            const Vector3 place = burst.position + direction * (burst.size * kParticleTravel * burst.age);
            // Read from the right: centre the unit square, size it, turn it to the camera, then
            // move it into place.
            const Matrix4 model = Matrix4::Translation(place) * facing * Matrix4::Scaling({size, size, 1}) *
                                  Matrix4::Translation({-0.5f, -0.5f, 0});
            flat_.Draw(view.viewProjection * model, style);
        }
    }
}
