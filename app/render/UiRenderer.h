#pragma once

#include <vector>

#include "app/render/UiLayout.h"

namespace engine {
class GameObject;
}
namespace uifw {
class Image;
class ProgressBar;
class Slider;
class Text;
}  // namespace uifw
class FlatPainter;
class SpriteLibrary;
class TextRenderer;

// Draws the screen's UI elements over the world, each with the widgets on its object: its
// image, progress bar, slider and button face, then its text, centred in its rectangle.
class UiRenderer {
public:
    UiRenderer(FlatPainter& flat, TextRenderer& text, SpriteLibrary& sprites);

    // `pressed` is the widget the pointer holds down, drawn darker; none when there is none.
    void Draw(const std::vector<UiElement>& elements, float scale, const engine::GameObject* pressed);

private:
    void DrawImage(const uifw::Image& image, const UiElement& element);
    void DrawProgressBar(const uifw::ProgressBar& bar, const UiElement& element, bool hasImage);
    void DrawSlider(const uifw::Slider& slider, const UiElement& element);
    void DrawButtonFace(const UiElement& element, bool hasImage, bool pressed);
    void DrawText(const uifw::Text& text, const UiElement& element, float scale);

    FlatPainter& flat_;
    TextRenderer& text_;
    SpriteLibrary& sprites_;
};
