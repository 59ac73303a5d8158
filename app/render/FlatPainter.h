#pragma once

#include <memory>
#include <string>

#include "app/render/GlApi.h"
#include "app/render/GpuMesh.h"
#include "app/render/Matrix4.h"
#include "app/render/ShaderProgram.h"
#include "app/render/Texture.h"
#include "engine/core/Math.h"

// What a flat picture looks like: a plain colour, a texture, a disc or a texture cut round,
// tinted by `color`. A texture's `uv` rectangle is (x, y, width, height) of it.
struct FlatStyle {
    enum class Shape { Solid = 0, Textured = 1, Disc = 2, TexturedDisc = 3 };
    Shape shape = Shape::Solid;
    engine::Color color{1, 1, 1, 1};
    const Texture* texture = nullptr;
    engine::Rect uv{0, 0, 1, 1};
    float inner = 0;     // where a round texture starts to darken toward its rim, as a fraction of the radius
    float edge = 0.02f;  // width of the soft edge of round shapes, as a fraction of the radius
};

// Draws flat pictures: a unit square (0..1 on x and y, facing -z) through a matrix, in the
// world or in pixels on the screen.
class FlatPainter {
public:
    bool Build(gl::Dialect dialect, std::string& error);

    // Anywhere: the unit square through `transform` (to clip space)
    void Draw(const Matrix4& transform, const FlatStyle& style);

    // On the screen, in pixels of a `width` x `height` target with the origin bottom left
    void BeginScreen(float width, float height);
    // `rect` turned by `degrees` anticlockwise about its centre
    void Screen(engine::Rect rect, const FlatStyle& style, float degrees = 0);
    void FillRect(engine::Rect rect, engine::Color color) { Screen(rect, {.color = color}); }
    void FillDisc(engine::Vector2 centre, float radius, engine::Color color);
    void Line(engine::Vector2 from, engine::Vector2 to, float thickness, engine::Color color);

    // A matrix that maps the unit square onto `rect` of the current screen, turned about its centre.
    Matrix4 ScreenPlacement(engine::Rect rect, float degrees) const;
    // A soft edge of about one pixel for a round shape `diameter` pixels across.
    static float PixelEdge(float diameter) { return diameter > 2 ? 2.0f / diameter : 1.0f; }

private:
    ShaderProgram program_;
    std::unique_ptr<GpuMesh> square_;
    Matrix4 pixels_ = Matrix4::Identity();
};
