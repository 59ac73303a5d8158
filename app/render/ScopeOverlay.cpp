/*
 * Draws the scope view in two passes. The scope camera is first rendered into a square off-screen
 * target, then the screen is cleared to black and that picture is laid on it as a disc, with the
 * reticle on top. Disc and reticle share one centre and radius, so they move together with the
 * sway. The target is kept between frames and rebuilt when its size changes.
 */
#include "app/render/ScopeOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/render/FlatPainter.h"
#include "game/shooting/ReticleGeometry.h"
#include "app/render/TextRenderer.h"
#include "app/render/WorldRenderer.h"
#include "engine/render/Camera.h"
#include "game/shooting/ScopePicture.h"

using engine::Color;
using engine::Vector2;

namespace {

constexpr Color kReticleInk{0.02f, 0.02f, 0.02f, 0.95f};
// The lens darkens toward its rim from this fraction of the radius out.
constexpr float kLensDarkening = 0.8f;
// The heavy posts start this far out; the fine marks stay inside them.
constexpr float kPostStart = 0.6f;

}  // namespace

// The three renderers are held by reference and must outlive the overlay.
ScopeOverlay::ScopeOverlay(WorldRenderer& world, FlatPainter& flat, TextRenderer& text)
    : world_(world), flat_(flat), text_(text) {}

ScopeOverlay::~ScopeOverlay() = default;

float ScopeOverlay::RadiusFor(Vector2 screenSize) { return ScopePicture::Radius(screenSize); }

Vector2 ScopeOverlay::CentreFor(Vector2 screenSize, Vector2 sway) {
    // A sway of one unit would move the circle by its radius; the rifle sways by hundredths.
    const float radius = RadiusFor(screenSize);
    // On a 1920 by 1080 screen with radius 400, a sway of (0.02, -0.01) puts the centre at (968,
    // 536).
    return {screenSize.x * 0.5f + sway.x * radius, screenSize.y * 0.5f + sway.y * radius};
}

// The returned texture belongs to the target, so it lasts only until a call with another size
// replaces it. Null means the target cannot be drawn into.
const Texture* ScopeOverlay::RenderPicture(const ScopeSight& sight, int size) {
    // Comparing the width is enough, since targets are made square.
    if (!target_ || target_->width() != size) target_ = std::make_unique<RenderTarget>(size, size);
    if (!target_->complete()) return nullptr;
    target_->Bind();
    world_.Draw(*sight.camera, {0, 0, static_cast<float>(size), static_cast<float>(size)}, sight.rifle, sight.fieldOfView);
    // Without this the black clear and the reticle would land in the off-screen target.
    RenderTarget::BindScreen();
    return &target_->picture();
}

void ScopeOverlay::Draw(const ScopeSight& sight, Vector2 screenSize) {
    const float radius = RadiusFor(screenSize);
    // One texel a pixel where possible: radius 400 gives 800. Beyond radius 512 the picture stays
    // at 1024 and is stretched over the circle.
    const int size = std::clamp(static_cast<int>(std::lround(radius * 2)), 16, kMaxPictureSize);
    const Texture* picture = RenderPicture(sight, size);

    // The scope fills the eye: nothing of the view around it shows.
    gl::Viewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    gl::ClearColor(0, 0, 0, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT);
    flat_.BeginScreen(screenSize.x, screenSize.y);
    const Vector2 centre = CentreFor(screenSize, sight.sway);
    const engine::Rect circle{centre.x - radius, centre.y - radius, radius * 2, radius * 2};
    // Without a picture the reticle is still drawn, on plain black.
    if (picture)
        flat_.Screen(circle, {.shape = FlatStyle::Shape::TexturedDisc,
                              .color = sight.tint,
                              .texture = picture,
                              .inner = kLensDarkening,
                              .edge = FlatPainter::PixelEdge(radius * 2)});
    DrawReticle(centre, radius, sight.fieldOfView);
}

void ScopeOverlay::DrawReticle(Vector2 centre, float radius, float fieldOfView) {
    const float fine = std::max(1.0f, radius / 280);
    const float heavy = std::max(3.0f, radius / 55);
    const Vector2 arms[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const Vector2 arm : arms) {
        // Opposite arms meet at the centre, so the four make a full cross.
        flat_.Line(centre, centre + arm * radius, fine, kReticleInk);
        flat_.Line(centre + arm * (radius * kPostStart), centre + arm * radius, heavy, kReticleInk);
    }
    const Reticle reticle = ReticleGeometry::Build(radius, fieldOfView, ReticleGeometry::kMarkReach);
    const float dot = std::max(1.5f, radius / 150);
    const float tick = std::max(4.0f, radius / 40);
    const int labelPixels = std::max(TextRenderer::kMinPixelSize, static_cast<int>(radius / 24));
    // Offsets and mils are parallel lists: one index gives a mark's distance in pixels and its
    // value.
    for (std::size_t i = 0; i < reticle.markOffsets.size(); ++i) {
        const float offset = reticle.markOffsets[i];
        // With 2 mils a mark and a major every 5, for example, multiples of 10 get a tick and a
        // label and the rest a dot.
        const bool major = reticle.markMils[i] % (reticle.milsPerMark * ReticleGeometry::kMajorEvery) == 0;
        for (const Vector2 arm : arms) {
            const Vector2 at = centre + arm * offset;
            if (!major) {
                flat_.FillDisc(at, dot, kReticleInk);
                continue;
            }
            // The arm turned a quarter: (1, 0) becomes (0, 1), so the tick crosses the line.
            const Vector2 across{-arm.y, arm.x};
            flat_.Line(at - across * tick, at + across * tick, fine * 1.5f, kReticleInk);
        }
        if (!major) continue;
        // Label the drop below and the drift to the right.
        const Texture* label = text_.Render(std::to_string(reticle.markMils[i]), labelPixels);
        if (!label) continue;
        const auto w = static_cast<float>(label->width()), h = static_cast<float>(label->height());
        const FlatStyle style{.shape = FlatStyle::Shape::Textured, .color = kReticleInk, .texture = label,
                              .uv = {0, 1, 1, -1}};
        // Screen y grows upward, so subtracting the offset goes down. At radius 400 the tick is
        // 10, which starts the label 15 pixels right of the vertical line.
        flat_.Screen({centre.x + tick * 1.5f, centre.y - offset - h * 0.5f, w, h}, style);
        // Centred on the mark, with its top edge the same gap below the horizontal line.
        flat_.Screen({centre.x + offset - w * 0.5f, centre.y - tick * 1.5f - h, w, h}, style);
    }
}
