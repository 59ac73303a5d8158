#pragma once

#include <string>

#include "app/render/AdOverlay.h"
#include "app/render/FlatPainter.h"
#include "app/render/GlApi.h"
#include "app/render/LoadingIndicator.h"
#include "app/render/PngImage.h"
#include "app/render/SaveWarning.h"
#include "app/render/ScopeOverlay.h"
#include "app/render/SpriteLibrary.h"
#include "app/render/TextRenderer.h"
#include "app/render/UiRenderer.h"
#include "app/render/WorldRenderer.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// One frame of the game on the screen: the world from the screen cameras, the scope while it
// is open, the UI on top (with the model views' pictures in their places), the ad network's banners, the loading indicator while a scene loads,
// the warning when progress cannot be saved, and above everything the full-screen ad while one
// is up.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // On the window's context; false with the reason. Without a font the game still runs and
    // draws no text (the log says why).
    bool Build(gl::Dialect dialect, std::string& error);

    // Draws the current world onto the screen of `screenSize` pixels; `pressed` is the UI
    // widget the pointer holds down, `focused` the one the keyboard's focus is on, if any.
    void Draw(engine::Vector2 screenSize, const engine::GameObject* pressed, const engine::GameObject* focused);
    // What the screen shows now, opaque, top row first.
    static PngImage Capture(engine::Vector2 screenSize);

private:
    void DrawScreenCameras(engine::Vector2 screenSize);
    // A UI model view's picture, in its rectangle; the screen is then ready for the UI again.
    void DrawModelView(const engine::Camera& camera, engine::Rect rect);

    FlatPainter flat_;
    TextRenderer text_;
    SpriteLibrary sprites_;
    WorldRenderer world_;
    ScopeOverlay scope_;
    UiRenderer ui_;
    LoadingIndicator loading_;
    SaveWarning saveWarning_;
    AdOverlay adOverlay_;
    engine::Vector2 screenSize_;  // of the frame being drawn
};
