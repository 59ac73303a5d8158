/*
 * Draws flat shapes with one shader program and one unit square. Build must succeed before the
 * first draw, and BeginScreen must come before the calls that work in pixels, because it sets
 * their matrix and the blending. Those calls go through Screen, which turns a rectangle into a
 * matrix and passes it to Draw; world pictures call Draw with a matrix of their own.
 */
#include "app/render/FlatPainter.h"

#include <cmath>

#include "app/render/ShaderSources.h"

bool FlatPainter::Build(gl::Dialect dialect, std::string& error) {
    if (!program_.Build(dialect, shaders::kFlatVertex, shaders::kFlatFragment, error)) return false;
    MeshData square;
    const engine::Vector3 facing{0, 0, -1};
    // Each corner's texture coordinates equal its position, so (0, 0) of the texture lies at the
    // square's origin.
    const auto a = square.AddVertex({0, 0, 0}, facing, {0, 0});
    const auto b = square.AddVertex({1, 0, 0}, facing, {1, 0});
    const auto c = square.AddVertex({1, 1, 0}, facing, {1, 1});
    const auto d = square.AddVertex({0, 1, 0}, facing, {0, 1});
    square.AddQuad(a, b, c, d);
    square_ = std::make_unique<GpuMesh>(square);
    return true;
}

void FlatPainter::Draw(const Matrix4& transform, const FlatStyle& style) {
    // The program must be in use first, as the uniform calls write to the current program.
    program_.Use();
    gl::UniformMatrix4fv(program_.Location("uTransform"), 1, GL_FALSE, transform.m.data());
    gl::Uniform4f(program_.Location("uColor"), style.color.r, style.color.g, style.color.b, style.color.a);
    gl::Uniform4f(program_.Location("uUvRect"), style.uv.x, style.uv.y, style.uv.width, style.uv.height);
    // The enum's number goes to the shader as it is, so the values in FlatStyle::Shape must agree
    // with the shader's.
    gl::Uniform1i(program_.Location("uShape"), static_cast<int>(style.shape));
    gl::Uniform1f(program_.Location("uEdge"), style.edge);
    gl::Uniform1f(program_.Location("uInner"), style.inner);
    if (style.texture) {
        style.texture->Bind(0);
        gl::Uniform1i(program_.Location("uTexture"), 0);
    }
    square_->Draw();
}

// This state is not put back afterwards, so whatever draws with depth or culling next has to turn
// them on again.
void FlatPainter::BeginScreen(float width, float height) {
    pixels_ = Matrix4::Pixels(width, height);
    gl::Disable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: alpha 0.5 over 1 gives 0.5
    // + 1 * 0.5 = 1, where the colour's factors would give 0.75.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The product applies from right to left: centre the square on the origin, scale, turn, move to
// the rectangle's centre, then map pixels to clip space. Scaling after the turn would skew the
// rectangle.
Matrix4 FlatPainter::ScreenPlacement(engine::Rect rect, float degrees) const {
    const engine::Vector3 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0};
    return pixels_ * Matrix4::Translation(centre) *
           Matrix4::Rotation(engine::Quaternion::AngleAxis(degrees, {0, 0, 1})) *
           Matrix4::Scaling({rect.width, rect.height, 1}) * Matrix4::Translation({-0.5f, -0.5f, 0});
}

void FlatPainter::Screen(engine::Rect rect, const FlatStyle& style, float degrees) {
    Draw(ScreenPlacement(rect, degrees), style);
}

// A radius of 10 gives an edge of 2 / 20 = 0.1 of the radius, which is one pixel.
void FlatPainter::FillDisc(engine::Vector2 centre, float radius, engine::Color color) {
    Screen({centre.x - radius, centre.y - radius, radius * 2, radius * 2},
           {.shape = FlatStyle::Shape::Disc, .color = color, .edge = PixelEdge(radius * 2)});
}

// A level bar is laid around the middle and turned into place: from (0, 0) to (3, 4) it is 5 long,
// centred on (1.5, 2) and turned by about 53 degrees. With both ends on one point there is no
// direction, and nothing is drawn.
void FlatPainter::Line(engine::Vector2 from, engine::Vector2 to, float thickness, engine::Color color) {
    const engine::Vector2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    if (length <= 0) return;
    const engine::Vector2 middle = from + along * 0.5f;
    const float degrees = std::atan2(along.y, along.x) * engine::kRadToDeg;
    Screen({middle.x - length * 0.5f, middle.y - thickness * 0.5f, length, thickness}, {.color = color}, degrees);
}
