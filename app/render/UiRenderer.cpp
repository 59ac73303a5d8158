#include "app/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/render/FlatPainter.h"
#include "app/render/SpriteLibrary.h"
#include "app/render/TextRenderer.h"
#include "engine/core/GameObject.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/ProgressBar.h"
#include "uifw/widgets/Slider.h"
#include "uifw/widgets/Text.h"

using engine::Color;
using engine::Rect;

namespace {

constexpr Color kPanel{0.08f, 0.09f, 0.1f, 0.65f};
constexpr Color kPressedShade{0, 0, 0, 0.35f};
constexpr Color kTrack{0.12f, 0.12f, 0.12f, 0.75f};
constexpr Color kFill{0.95f, 0.75f, 0.25f, 0.95f};
constexpr Color kBarFill{0.35f, 0.8f, 0.4f, 0.95f};
constexpr Color kHandle{0.97f, 0.97f, 0.97f, 1};
constexpr Color kShadow{0, 0, 0, 0.6f};

template <class Widget>
const Widget* Enabled(const engine::GameObject& object) {
    const Widget* widget = object.GetComponent<Widget>();
    return widget && widget->enabled() ? widget : nullptr;
}

}  // namespace

UiRenderer::UiRenderer(FlatPainter& flat, TextRenderer& text, SpriteLibrary& sprites)
    : flat_(flat), text_(text), sprites_(sprites) {}

void UiRenderer::Draw(const std::vector<UiElement>& elements, float scale, const engine::GameObject* pressed) {
    for (const UiElement& element : elements) {
        const engine::GameObject& object = *element.object;
        const auto* image = Enabled<uifw::Image>(object);
        if (image) DrawImage(*image, element);
        if (const auto* bar = Enabled<uifw::ProgressBar>(object)) DrawProgressBar(*bar, element, image != nullptr);
        if (const auto* slider = Enabled<uifw::Slider>(object)) DrawSlider(*slider, element);
        if (Enabled<uifw::Button>(object)) DrawButtonFace(element, image != nullptr, &object == pressed);
        if (const auto* text = Enabled<uifw::Text>(object)) DrawText(*text, element, scale);
    }
}

void UiRenderer::DrawImage(const uifw::Image& image, const UiElement& element) {
    if (image.color.a <= 0) return;
    const float diameter = std::min(element.rect.width, element.rect.height);
    flat_.Screen(element.rect, sprites_.Style(image.sprite, image.color, diameter), element.degrees);
}

void UiRenderer::DrawProgressBar(const uifw::ProgressBar& bar, const UiElement& element, bool hasImage) {
    const Rect& rect = element.rect;
    if (!hasImage) flat_.FillRect(rect, kTrack);
    flat_.FillRect({rect.x, rect.y, rect.width * bar.value(), rect.height}, kBarFill);
}

void UiRenderer::DrawSlider(const uifw::Slider& slider, const UiElement& element) {
    const Rect& rect = element.rect;
    const float span = slider.maxValue - slider.minValue;
    const float fraction = span > 0 ? std::clamp((slider.value() - slider.minValue) / span, 0.0f, 1.0f) : 0.0f;
    const float trackHeight = std::max(2.0f, rect.height * 0.25f);
    const float middle = rect.y + rect.height * 0.5f;
    flat_.FillRect({rect.x, middle - trackHeight * 0.5f, rect.width, trackHeight}, kTrack);
    flat_.FillRect({rect.x, middle - trackHeight * 0.5f, rect.width * fraction, trackHeight}, kFill);
    flat_.FillDisc({rect.x + rect.width * fraction, middle}, std::max(3.0f, rect.height * 0.45f), kHandle);
}

void UiRenderer::DrawButtonFace(const UiElement& element, bool hasImage, bool pressed) {
    if (!hasImage) flat_.Screen(element.rect, {.color = kPanel}, element.degrees);
    if (pressed) flat_.Screen(element.rect, {.color = kPressedShade}, element.degrees);
}

void UiRenderer::DrawText(const uifw::Text& text, const UiElement& element, float scale) {
    if (text.color.a <= 0) return;
    const Texture* picture = text_.Render(text.text, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)));
    if (!picture) return;
    const auto width = static_cast<float>(picture->width()), height = static_cast<float>(picture->height());
    const Rect& rect = element.rect;
    const Rect placed{std::round(rect.x + (rect.width - width) * 0.5f), std::round(rect.y + (rect.height - height) * 0.5f),
                      width, height};
    // A soft shadow keeps the text legible over the bright sky and the dark scope alike.
    const float offset = std::max(1.0f, 1.5f * scale);
    FlatStyle style{.shape = FlatStyle::Shape::Textured, .color = {0, 0, 0, kShadow.a * text.color.a},
                    .texture = picture, .uv = {0, 1, 1, -1}};
    flat_.Screen({placed.x + offset, placed.y - offset, width, height}, style, element.degrees);
    style.color = text.color;
    flat_.Screen(placed, style, element.degrees);
}
