#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "uifw/layout/UiElement.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace uifw {
class Image;
class ProgressBar;
class Scrollbar;
class Slider;
class Text;
class Toggle;
}  // namespace uifw
class FlatPainter;
class SpriteLibrary;
class TextRenderer;

// Draws the screen's UI elements over the world, each with the widgets on its object: its
// image, progress bar, slider, scroll bar, toggle and button face, then its text as the layout
// set it (its lines and size), placed in its rectangle by its alignment; a popup's dim is a fill
// of the screen in the popup's dim colour. Elements in a scroll list are clipped to the list; a button
// or toggle that is not interactable is drawn faint and grey, with all it holds. Everything is
// drawn at its element's opacity, and text at its element's scale. A model view's element shows
// its camera's picture, drawn by `drawWorld`, which leaves the screen ready for flat painting.
class UiRenderer {
public:
    using WorldPainter = std::function<void(const engine::Camera& camera, engine::Rect rect)>;
    UiRenderer(FlatPainter& flat, TextRenderer& text, SpriteLibrary& sprites, WorldPainter drawWorld);

    // `pressed` is the widget the pointer holds down, drawn darker; `focused` the keyboard's
    // focus, drawn with a bright outline over everything; none when there is none.
    void Draw(const std::vector<uifw::UiElement>& elements, float scale, const engine::GameObject* pressed,
              const engine::GameObject* focused);

private:
    void Clip(const std::optional<engine::Rect>& clip);
    engine::Color Shade(engine::Color color) const;  // dimmed when the element is, and at its opacity
    void Fill(engine::Rect rect, engine::Color color);
    void DrawImage(const uifw::Image& image, const uifw::UiElement& element);
    void DrawModelView(const engine::Camera& camera, const uifw::UiElement& element);
    void DrawProgressBar(const uifw::ProgressBar& bar, const uifw::UiElement& element, bool hasImage);
    void DrawSlider(const uifw::Slider& slider, const uifw::UiElement& element);
    void DrawScrollbar(const uifw::Scrollbar& bar, const uifw::UiElement& element, bool hasImage);
    void DrawToggle(const uifw::Toggle& toggle, const uifw::UiElement& element, bool hasImage);
    void DrawButtonFace(const uifw::UiElement& element, bool hasImage, bool pressed);
    void DrawText(const uifw::Text& text, const uifw::UiElement& element, float scale);
    void DrawFocusOutline(const std::vector<uifw::UiElement>& elements, float scale, const engine::GameObject& focused);

    FlatPainter& flat_;
    TextRenderer& text_;
    SpriteLibrary& sprites_;
    WorldPainter drawWorld_;
    std::optional<engine::Rect> clip_;  // the scissor rectangle in force
    bool dimmed_ = false;               // the element being drawn is
    float alpha_ = 1;                   // the element being drawn's opacity
};
