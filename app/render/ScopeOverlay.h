#pragma once

#include <memory>

#include "app/render/RenderTarget.h"
#include "app/render/ScopeSight.h"
#include "engine/core/Math.h"

class FlatPainter;
class TextRenderer;
class WorldRenderer;

// The view through the scope: the scope camera's picture, drawn off screen and shown round in
// the middle of a black screen, tinted by the scope material, with a mil-dot reticle. The
// scope fills the eye, so the screen cameras are not drawn while it is open. The circle
// follows the rifle's weapon sway, so a shaky hold shows.
class ScopeOverlay {
public:
    ScopeOverlay(WorldRenderer& world, FlatPainter& flat, TextRenderer& text);
    ~ScopeOverlay();

    // Draws the camera's picture off screen; then the overlay onto the bound screen target.
    void Draw(const ScopeSight& sight, engine::Vector2 screenSize);

    // The circle on a screen: its radius, and its centre moved by the sway.
    static float RadiusFor(engine::Vector2 screenSize);
    static engine::Vector2 CentreFor(engine::Vector2 screenSize, engine::Vector2 sway);
    static constexpr int kMaxPictureSize = 1024;

private:
    const Texture* RenderPicture(const ScopeSight& sight, int size);
    void DrawReticle(engine::Vector2 centre, float radius, float fieldOfView);

    WorldRenderer& world_;
    FlatPainter& flat_;
    TextRenderer& text_;
    std::unique_ptr<RenderTarget> target_;
};
