/*
 * Paints a laid-out list of UI elements in the order given, later ones over earlier ones. For each
 * element `Draw` first sets the shared state (the scissor through `Clip`, then `dimmed_` and
 * `alpha_`) and then calls the painters of the widgets on its object. The painters pass their
 * colours through `Shade`, which reads that state, so they must not run before it is set. `clip_`
 * mirrors the GL scissor to save calls, and has to be forgotten whenever other code changes the
 * scissor. The focus outline comes after the elements and the scissor is switched off at the end.
 */
#include "app/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/render/FlatPainter.h"
#include "app/render/GlApi.h"
#include "app/render/SpriteLibrary.h"
#include "app/render/TextRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "uifw/layout/TextLayout.h"
#include "uifw/popups/Popup.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/ModelView.h"
#include "uifw/widgets/ProgressBar.h"
#include "uifw/widgets/Scrollbar.h"
#include "uifw/widgets/Slider.h"
#include "uifw/widgets/Text.h"
#include "uifw/widgets/Toggle.h"

using engine::Color;
using engine::Rect;
using uifw::UiElement;

namespace {

constexpr Color kPanel{0.08f, 0.09f, 0.1f, 0.65f};
// Laid over the face of a held button: black at 0.35 takes about a third off the brightness
// beneath.
constexpr Color kPressedShade{0, 0, 0, 0.35f};
constexpr Color kTrack{0.12f, 0.12f, 0.12f, 0.75f};
constexpr Color kFill{0.95f, 0.75f, 0.25f, 0.95f};
constexpr Color kBarFill{0.35f, 0.8f, 0.4f, 0.95f};
constexpr Color kHandle{0.97f, 0.97f, 0.97f, 1};
// Text shadows take only the alpha from here and multiply it by the text's own, so a shadow fades
// with its text.
constexpr Color kShadow{0, 0, 0, 0.6f};
constexpr Color kFocusOutline{0.25f, 0.9f, 1, 1};  // no fill or text of the game is this cyan
constexpr float kFocusOutlineWidth = 4;  // reference pixels, outside the control
// A widget that cannot be used now is drawn grey and faint, and so is what it holds.
constexpr float kDimmedSaturation = 0.25f;
constexpr float kDimmedOpacity = 0.5f;

// Gives null both for a missing widget and for a disabled one, so callers need a single test.
template <class Widget>
const Widget* Enabled(const engine::GameObject& object) {
    const Widget* widget = object.GetComponent<Widget>();
    return widget && widget->enabled() ? widget : nullptr;
}

// A toggle that nothing is bound to is a read-out (a won star, a shot taken), not a switch
// that is off limits: it keeps its colours.
bool IsUnusable(const engine::GameObject& object) {
    // A button needs only to be non-interactable; a toggle must also have a listener to count as
    // unusable.
    const auto* button = Enabled<uifw::Button>(object);
    const auto* toggle = Enabled<uifw::Toggle>(object);
    return (button && !button->interactable) || (toggle && !toggle->interactable && !toggle->onValueChanged.empty());
}

// Whether the object or one of its ancestors is a widget that cannot be used now.
bool IsDimmed(const engine::GameObject& object) {
    // Starts at the object itself and climbs to the root, so a label inside an unusable button is
    // dimmed with it.
    for (const engine::Transform* at = &object.transform(); at; at = at->parent())
        if (IsUnusable(at->gameObject())) return true;
    return false;
}

// Turns the alignment's column into a line setting: below 0.25 is left, above 0.75 is right, and
// the rest is centred, so 0.5 gives Centre.
TextRenderer::Lines LinesOf(uifw::TextAlignment alignment) {
    const float column = uifw::TextLayout::Column(alignment);
    return column < 0.25f ? TextRenderer::Lines::Left : column > 0.75f ? TextRenderer::Lines::Right : TextRenderer::Lines::Centre;
}

}  // namespace

// The painter, text renderer and sprite library are held by reference and must outlive this
// object.
UiRenderer::UiRenderer(FlatPainter& flat, TextRenderer& text, SpriteLibrary& sprites, WorldPainter drawWorld)
    : flat_(flat), text_(text), sprites_(sprites), drawWorld_(std::move(drawWorld)) {}

// `scale` sizes only the focus outline and the text shadow here; rectangles arrive in screen
// pixels already.
void UiRenderer::Draw(const std::vector<UiElement>& elements, float scale, const engine::GameObject* pressed,
                      const engine::GameObject* focused) {
    for (const UiElement& element : elements) {
        const engine::GameObject& object = *element.object;
        Clip(element.clip);
        // A popup's dim fill is exempt, so its colour is not greyed even when its object lies
        // under an unusable widget.
        dimmed_ = element.kind == UiElement::Kind::Element && IsDimmed(object);
        alpha_ = element.alpha;
        if (alpha_ <= 0) continue;
        // An entry of this kind must have `popup` set; its object's widgets are not drawn for it.
        if (element.kind == UiElement::Kind::PopupDim) {
            Fill(element.rect, element.popup->dim);
            continue;
        }
        // An enabled image replaces the default backgrounds of the widgets below. That holds even
        // for a fully transparent one: `DrawImage` paints nothing, yet the button gets no panel.
        const auto* image = Enabled<uifw::Image>(object);
        if (image) DrawImage(*image, element);
        if (const auto* view = Enabled<uifw::ModelView>(object); view && view->camera)
            DrawModelView(*view->camera, element);
        if (const auto* bar = Enabled<uifw::ProgressBar>(object)) DrawProgressBar(*bar, element, image != nullptr);
        if (const auto* slider = Enabled<uifw::Slider>(object)) DrawSlider(*slider, element);
        if (const auto* scrollbar = Enabled<uifw::Scrollbar>(object)) DrawScrollbar(*scrollbar, element, image != nullptr);
        if (const auto* toggle = Enabled<uifw::Toggle>(object)) DrawToggle(*toggle, element, image != nullptr);
        if (Enabled<uifw::Button>(object)) DrawButtonFace(element, image != nullptr, &object == pressed);
        // Last of the widgets, so that a button's label lies over its face and its pressed shade.
        if (const auto* text = Enabled<uifw::Text>(object)) DrawText(*text, element, scale);
    }
    dimmed_ = false;
    alpha_ = 1;
    if (focused) DrawFocusOutline(elements, scale, *focused);
    // Turns the scissor off for whatever draws next, and leaves `clip_` agreeing with GL for the
    // next call.
    Clip(std::nullopt);
}

// Drawn last: the focus is always on the top popup's controls, so nothing should cover it.
void UiRenderer::DrawFocusOutline(const std::vector<UiElement>& elements, float scale,
                                  const engine::GameObject& focused) {
    const auto it = std::find_if(elements.begin(), elements.end(), [&focused](const UiElement& element) {
        return element.object == &focused && element.kind == UiElement::Kind::Element;
    });
    // A focused object that is not among the elements, for instance because it is no longer laid
    // out, simply gets no outline.
    if (it == elements.end()) return;
    // The outline is cut to the same region as its control, so it does not spill out of a scroll
    // list.
    Clip(it->clip);
    const Rect& r = it->rect;
    // Never thinner than 2 pixels: a scale of 1 gives 4, while a scale of 0.25 would give 1 and is
    // raised to 2.
    const float w = std::max(2.0f, kFocusOutlineWidth * scale);
    // Four strips just outside the rectangle. The top and bottom ones are longer by `w` at both
    // ends and so fill the corners; the side ones span only the height.
    flat_.FillRect({r.x - w, r.y + r.height, r.width + 2 * w, w}, kFocusOutline);
    flat_.FillRect({r.x - w, r.y - w, r.width + 2 * w, w}, kFocusOutline);
    flat_.FillRect({r.x - w, r.y, w, r.height}, kFocusOutline);
    flat_.FillRect({r.x + r.width, r.y, w, r.height}, kFocusOutline);
}

void UiRenderer::Clip(const std::optional<Rect>& clip) {
    const auto same = [](const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    // Skips the GL calls when nothing changes, which is the usual case for neighbours in one list.
    // It is right only while `clip_` matches the real scissor.
    if (clip.has_value() == clip_.has_value() && (!clip || same(*clip, *clip_))) return;
    clip_ = clip;
    if (!clip) {
        gl::Disable(GL_SCISSOR_TEST);
        return;
    }
    gl::Enable(GL_SCISSOR_TEST);
    // Low edges round down and high edges round up, so partly covered pixels stay visible: x 10.4
    // with width 20.2 ends at 30.6, which gives 10 to 31, a width of 21.
    const auto x = static_cast<GLint>(std::floor(clip->x)), y = static_cast<GLint>(std::floor(clip->y));
    gl::Scissor(x, y, static_cast<GLsizei>(std::ceil(clip->x + clip->width)) - x,
                static_cast<GLsizei>(std::ceil(clip->y + clip->height)) - y);
}

// Applies the element's opacity, and for a dimmed element also pulls the channels toward their
// average and halves the alpha. Pure red (1, 0, 0) has grey 0.33 and becomes about (0.5, 0.25,
// 0.25).
Color UiRenderer::Shade(Color color) const {
    color.a *= alpha_;
    if (!dimmed_) return color;
    const float grey = (color.r + color.g + color.b) / 3;
    const auto toward = [grey](float channel) { return grey + (channel - grey) * kDimmedSaturation; };
    return {toward(color.r), toward(color.g), toward(color.b), color.a * kDimmedOpacity};
}

void UiRenderer::Fill(Rect rect, Color color) { flat_.FillRect(rect, Shade(color)); }

void UiRenderer::DrawImage(const uifw::Image& image, const UiElement& element) {
    if (image.color.a <= 0) return;
    const Color color = Shade(image.color);
    // A picture from content takes precedence over the sprite name.
    if (const uifw::Picture* picture = image.picture.Get()) {
        flat_.Screen(element.rect, sprites_.Style(*picture, color), element.degrees);
        return;
    }
    const float diameter = std::min(element.rect.width, element.rect.height);
    flat_.Screen(element.rect, sprites_.Style(image.sprite, color, diameter), element.degrees);
}

void UiRenderer::DrawModelView(const engine::Camera& camera, const UiElement& element) {
    // The callback may change the scissor without `clip_` knowing, hence the reset after it. The
    // element's clip is then put back for the widgets drawn later on the same object.
    drawWorld_(camera, element.rect);
    clip_.reset();  // the world's drawing leaves no scissor behind
    Clip(element.clip);
}

void UiRenderer::DrawProgressBar(const uifw::ProgressBar& bar, const UiElement& element, bool hasImage) {
    const Rect& rect = element.rect;
    if (!hasImage) Fill(rect, kTrack);
    Fill({rect.x, rect.y, rect.width * bar.value(), rect.height}, kBarFill);
}

void UiRenderer::DrawSlider(const uifw::Slider& slider, const UiElement& element) {
    const Rect& rect = element.rect;
    const float span = slider.maxValue - slider.minValue;
    // An empty or reversed range shows as 0 instead of dividing by zero. With limits 10 and 30, a
    // value of 15 gives 5 / 20 = 0.25.
    const float fraction = span > 0 ? std::clamp((slider.value() - slider.minValue) / span, 0.0f, 1.0f) : 0.0f;
    const float trackHeight = std::max(2.0f, rect.height * 0.25f);
    const float middle = rect.y + rect.height * 0.5f;
    Fill({rect.x, middle - trackHeight * 0.5f, rect.width, trackHeight}, kTrack);
    Fill({rect.x, middle - trackHeight * 0.5f, rect.width * fraction, trackHeight}, kFill);
    flat_.FillDisc({rect.x + rect.width * fraction, middle}, std::max(3.0f, rect.height * 0.45f), Shade(kHandle));
}

void UiRenderer::DrawScrollbar(const uifw::Scrollbar& bar, const UiElement& element, bool hasImage) {
    if (!hasImage) Fill(element.rect, kTrack);
    Fill(bar.HandleRect(element.rect), kHandle);
}

void UiRenderer::DrawToggle(const uifw::Toggle& toggle, const UiElement& element, bool hasImage) {
    if (!hasImage) Fill(element.rect, kTrack);
    // A toggle without a graphic of its own shows its state as a filled inner square.
    if (toggle.graphic.Get() || !toggle.isOn()) return;
    const Rect& rect = element.rect;
    // A fifth of the shorter side on each edge: a 50 by 50 toggle gets a 30 by 30 mark.
    const float inset = std::min(rect.width, rect.height) * 0.2f;
    Fill({rect.x + inset, rect.y + inset, rect.width - 2 * inset, rect.height - 2 * inset}, kFill);
}

void UiRenderer::DrawButtonFace(const UiElement& element, bool hasImage, bool pressed) {
    if (!hasImage) flat_.Screen(element.rect, {.color = Shade(kPanel)}, element.degrees);
    // Goes over the image as well as over the default panel, so both kinds of button darken when
    // held.
    if (pressed) flat_.Screen(element.rect, {.color = Shade(kPressedShade)}, element.degrees);
}

void UiRenderer::DrawText(const uifw::Text& text, const UiElement& element, float scale) {
    if (text.color.a <= 0 || !element.text || element.text->lines.empty()) return;
    // Set at the element's own size and drawn scaled, so that a popup growing in does not set
    // its text anew on every frame.
    const engine::Vector2 grown = element.scale;
    // A popup that has only begun to grow can have no size yet, and there is nothing to draw.
    if (grown.x <= 0 || grown.y <= 0) return;
    const uifw::FittedText& fitted = *element.text;
    // Joins the fitted lines with "\n", where `Render` splits them again, so the line breaks are
    // the layout's and the whole block is one picture.
    std::string block = fitted.lines.front();
    for (std::size_t line = 1; line < fitted.lines.size(); ++line) block += "\n" + fitted.lines[line];
    const Texture* picture = text_.Render(block, fitted.pixelSize, LinesOf(text.alignment));
    if (!picture) return;
    // Placed where the layout put the block: its measure is the font's.
    const float width = fitted.size.x * grown.x, height = fitted.size.y * grown.y;
    // The scaled block is aligned in the rectangle, then moved to whole pixels, because linear
    // filtering would blur glyphs placed between two.
    Rect placed = uifw::TextLayout::Place(element.rect, {width, height}, text.alignment);
    placed.x = std::round(placed.x);
    placed.y = std::round(placed.y);
    // A soft shadow keeps the text legible over the bright sky and the dark scope alike.
    const Color color = Shade(text.color);
    const float offset = std::max(1.0f, 1.5f * scale * grown.y);
    // The texture rectangle has a negative height to turn the picture over: its rows run from the
    // top down, while the screen's origin is at the bottom. `color` has already been shaded, so
    // the shadow follows the element's opacity.
    FlatStyle style{.shape = FlatStyle::Shape::Textured, .color = {0, 0, 0, kShadow.a * color.a},
                    .texture = picture, .uv = {0, 1, 1, -1}};
    // Drawn before the text so that it lies beneath, shifted right and down, since y grows upward.
    flat_.Screen({placed.x + offset, placed.y - offset, width, height}, style, element.degrees);
    style.color = color;
    flat_.Screen(placed, style, element.degrees);
}
