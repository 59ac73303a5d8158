#pragma once

#include <optional>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/render/FlatPainter.h"
#include "app/render/GpuMesh.h"
#include "app/render/GpuModel.h"
#include "app/render/Matrix4.h"
#include "app/render/SceneLook.h"
#include "app/render/ShaderProgram.h"
#include "app/render/ShadowMap.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Model;
class ModelRenderer;
class Transform;
}  // namespace engine
class SpriteLibrary;
class TextRenderer;

// Draws the world as a camera sees it: the sky, the models and mesh renderers lit by a sun (with
// its shadows over the first view's near ground, on High), the sky and the lights that are on,
// hazed with distance as the scene's environment has it, then the sprites by their sorting order, text placed in the world and the live
// particles. What to draw is gathered once a frame and then drawn from each camera.
class WorldRenderer {
public:
    WorldRenderer(FlatPainter& flat, TextRenderer& text, SpriteLibrary& sprites);
    ~WorldRenderer();
    bool Build(gl::Dialect dialect, std::string& error);

    // Once a frame, before drawing: every enabled renderer of an active object, placed.
    void Gather();
    // The gathered world from `camera` into `viewport` (pixels) of the bound target, less
    // what is below `hidden` (a scope does not see its own rifle).
    // `fieldOfView` replaces the camera's when given (the scope's magnified picture).
    void Draw(const engine::Camera& camera, engine::Rect viewport, const engine::Transform* hidden = nullptr,
              std::optional<float> fieldOfView = std::nullopt);

    // Text in the world stands this many units high per point of its font size.
    static constexpr float kWorldTextUnitsPerPoint = 0.01f;

private:
    // A built-in shape (mesh) or a model's primitive (part).
    struct MeshItem {
        const engine::Transform* transform;
        const GpuMesh* mesh;
        const GpuModel::Part* part;
        Matrix4 model;
        engine::Color color;
        engine::Vector3 position;
        bool castsShadow;
    };
    struct FlatItem {
        const engine::Transform* transform;
        Matrix4 model;
        FlatStyle style;
        engine::Vector3 position;
        int order;
    };
    struct ParticleBurst {
        engine::Vector3 position, forward, right, up;
        engine::Color color;
        float size;
        float age;  // 0 when emitted, 1 at the end of its lifetime
        int count;
    };
    struct PointLight {
        engine::Vector3 position;
        engine::Vector3 color;
        float range;
    };
    struct View {
        Matrix4 viewProjection;
        engine::Vector3 position;
        engine::Quaternion rotation;
        const engine::Transform* hidden;
        bool Shows(const engine::Transform& transform) const;
    };

    void GatherMeshes();
    void GatherModels();
    // A shape at or below an object whose model is drawn, or that the model hides, is not drawn.
    bool ReplacedByModel(const engine::Transform& transform) const;
    void PlaceNode(const engine::ModelRenderer& renderer, const GpuModel& gpu, int node, const Matrix4& parent);
    const GpuModel& GpuModelOf(const engine::Model& model);
    const Texture* ModelTexture(const engine::Model& model, int texture);
    void GatherSprites();
    void GatherTexts();
    void GatherParticles();
    void GatherLights();
    const GpuMesh* MeshNamed(const std::string& name);

    void DrawShadows(const engine::Camera& camera);
    void DrawSky(const engine::Camera& camera, float fieldOfView, float aspect);
    void UseLights(const View& view);
    void DrawMeshes(const View& view, std::vector<MeshItem>& items, bool blended);
    void DrawFlats(const View& view);
    void DrawParticles(const View& view);

    FlatPainter& flat_;
    TextRenderer& text_;
    SpriteLibrary& sprites_;
    ShaderProgram lit_;
    ShaderProgram sky_;
    std::unique_ptr<GpuMesh> skyQuad_;
    std::unique_ptr<Texture> clouds_;
    std::map<std::string, std::unique_ptr<GpuMesh>, std::less<>> meshes_;
    std::set<std::string, std::less<>> unknownMeshes_;
    std::map<const engine::Model*, std::unique_ptr<GpuModel>> models_;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> modelTextures_;  // null: it could not be read
    SceneLook look_;
    bool high_ = true;  // the quality setting, read once a frame
    ShadowMap shadow_;
    bool shadowReady_ = false;  // the context draws depth maps
    bool shadowDrawn_ = false;  // this frame's, by the first view drawn
    std::vector<const engine::Transform*> replaced_;  // sorted

    std::vector<MeshItem> opaque_;
    std::vector<MeshItem> blended_;
    std::vector<FlatItem> flats_;
    std::vector<ParticleBurst> particles_;
    std::vector<PointLight> lights_;
};
