/*
 * Draws a whole frame in painter's order: Build prepares the painters once, then Draw clears the
 * target, gathers the world, renders it and lays the flat 2D layers over it. The flat and text
 * painters are shared by nearly every layer, so each step must leave the viewport and screen space
 * as the next one expects. The UI calls back into DrawModelView while it is being drawn, which is
 * why the frame's size is kept in a field. Capture reads pixels back and holds no state of its
 * own.
 */
#include "app/render/FrameRenderer.h"

#include <cstring>
#include <vector>

#include "app/render/BannerPainter.h"
#include "app/render/ScreenCameras.h"
#include "app/render/ScopeSight.h"
#include "app/render/StoreSheet.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "sdk/ads/AdScreen.h"
#include "sdk/store/Store.h"
#include "uifw/RectTransform.h"
#include "uifw/layout/UiLayout.h"

namespace {
constexpr engine::Color kNoCamera{0.05f, 0.05f, 0.06f, 1};
}

// The painters handed over here are declared in the class before the members that receive them, so
// they are constructed first; reordering those fields would pass on objects not yet constructed.
// The callback holds `this`, which the deleted copy operations keep from pointing at another
// instance.
FrameRenderer::FrameRenderer()
    : world_(flat_, text_, sprites_),
      scope_(world_, flat_, text_),
      ui_(flat_, text_, sprites_, [this](const engine::Camera& camera, engine::Rect rect) { DrawModelView(camera, rect); }) {}

FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::Build(gl::Dialect dialect, std::string& error) {
    // The first failure stops the chain and leaves its reason in `error`.
    if (!flat_.Build(dialect, error) || !world_.Build(dialect, error)) return false;
    const std::string font = TextRenderer::FindFont();
    // Kept apart from `error`, because a missing or unreadable font only costs the text and Build
    // still returns true.
    std::string fontError;
    if (font.empty())
        engine::Log::Warning("no font found (install fonts-dejavu-core or set SNIPER_FONT): text is not drawn");
    else if (!text_.Open(font, fontError))
        engine::Log::Warning(fontError + ": text is not drawn");
    return true;
}

void FrameRenderer::Draw(engine::Vector2 screenSize, const engine::GameObject* pressed,
                         const engine::GameObject* focused) {
    gl::Viewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    gl::ClearColor(kNoCamera.r, kNoCamera.g, kNoCamera.b, kNoCamera.a);
    // GL clears depth only while depth writes are on, so a mask left off by an earlier pass would
    // carry old depth into this frame.
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Must come before either branch below, since both draw through this same world renderer.
    world_.Gather();
    if (const auto sight = ScopeSight::Current())
        scope_.Draw(*sight, screenSize);
    else
        DrawScreenCameras(screenSize);

    // The world passes draw into rectangles of their own, so the full-screen viewport is set again
    // for the flat layers.
    gl::Viewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    // Set before the UI is drawn: DrawModelView reads it from inside that call.
    screenSize_ = screenSize;
    flat_.BeginScreen(screenSize.x, screenSize.y);
    ui_.Draw(uifw::UiLayout::Collect(screenSize, &text_.measure()), uifw::RectTransform::ScaleFor(screenSize), pressed,
             focused);
    // The ad network's views lie above the game's own, as a phone's do above its picture; the
    // window's own notices stay readable over a banner.
    BannerPainter::Draw(flat_, text_, sdk::ads::AdScreen::Banners(), screenSize);
    // Each overlay is updated just before it is drawn, so it shows this frame's state; unscaled
    // time keeps it moving whatever the game's time scale is.
    loading_.Update(engine::World::Current().IsLoadingScene(), engine::Time::unscaledTime());
    loading_.Draw(flat_, text_, screenSize);
    saveWarning_.Update(engine::Prefs::Store().WritesFailing(), engine::Time::unscaledTime());
    saveWarning_.Draw(flat_, text_, screenSize);
    StoreSheet::Draw(sdk::store::Store::Confirmation(), flat_, text_, screenSize);
    adOverlay_.Update(sdk::ads::AdScreen::FullScreen(), engine::Time::unscaledTime());
    adOverlay_.Draw(flat_, text_, screenSize);
    // Comes after the last layer that draws text.
    text_.EndFrame();
}

void FrameRenderer::DrawScreenCameras(engine::Vector2 screenSize) {
    for (const engine::Camera* camera : ScreenCameras::Select(engine::Camera::allCameras(), ScopeSight::RifleScopeCamera())) {
        // Viewports are fractions of the screen: {0.5, 0, 0.5, 1} on 1280 x 720 becomes the pixel
        // rectangle {640, 0, 640, 720}.
        const engine::Rect& v = camera->viewport;
        world_.Draw(*camera, {v.x * screenSize.x, v.y * screenSize.y, v.width * screenSize.x, v.height * screenSize.y});
    }
}

void FrameRenderer::DrawModelView(const engine::Camera& camera, engine::Rect rect) {
    world_.Draw(camera, rect);
    // Widgets drawn after this picture need the whole-screen viewport and pixel space back, or
    // they would land in the wrong place.
    gl::Viewport(0, 0, static_cast<GLsizei>(screenSize_.x), static_cast<GLsizei>(screenSize_.y));
    flat_.BeginScreen(screenSize_.x, screenSize_.y);
}

// Reads whichever framebuffer is bound for reading, so the context must be current and the frame
// already drawn.
PngImage FrameRenderer::Capture(engine::Vector2 screenSize) {
    const auto width = static_cast<int>(screenSize.x), height = static_cast<int>(screenSize.y);
    PngImage image(width, height);
    std::vector<std::uint8_t> rows(image.bytes().size());
    // Rows must be packed without padding, as the copy below steps by exactly width * 4 bytes.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads the bottom row first.
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    // Flips the picture: with a height of 720, output row 0 comes from row 719 as read.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.bytes().data() + rowBytes * static_cast<std::size_t>(y),
                    rows.data() + rowBytes * static_cast<std::size_t>(height - 1 - y), rowBytes);
    // Alpha is every fourth byte, at 3, 7, 11 and so on; blending may have left it below 255.
    for (std::size_t at = 3; at < image.bytes().size(); at += 4) image.bytes()[at] = 255;
    return image;
}
