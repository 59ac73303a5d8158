/*
 * Fetches a line's picture from the text renderer and places it by its measured size, so the pivot
 * works for any text.
 */
#include "app/render/ScreenText.h"

#include <algorithm>
#include <cmath>

#include "app/render/FlatPainter.h"
#include "app/render/TextRenderer.h"

void ScreenText::Draw(FlatPainter& flat, TextRenderer& text, const std::string& line, float pixelSize,
                      engine::Vector2 at, float pivotX, engine::Color colour) {
    const int size = std::clamp(static_cast<int>(pixelSize), TextRenderer::kMinPixelSize, TextRenderer::kMaxPixelSize);
    const Texture* picture = text.Render(line, size);
    if (!picture) return;
    const auto width = static_cast<float>(picture->width()), height = static_cast<float>(picture->height());
    // Rounded to whole pixels so the glyphs stay sharp: a width of 101 at pivot 0.5 and x 200
    // starts at 150, not 149.5.
    const engine::Rect placed{std::round(at.x - width * pivotX), std::round(at.y - height * 0.5f), width, height};
    // The negative height in uv flips the picture, whose first row is the top.
    flat.Screen(placed, {.shape = FlatStyle::Shape::Textured, .color = colour, .texture = picture, .uv = {0, 1, 1, -1}});
}
