#pragma once

#include <string>

#include "engine/core/Math.h"

class FlatPainter;
class TextRenderer;

// One line of text on the current screen target, tinted, its picture from the text renderer's
// cache. The size is clamped to what the renderer sets; without a font nothing is drawn.
namespace ScreenText {

// The line's middle at `at.y`; `at.x` is its left edge at `pivotX` 0, its middle at 0.5, its
// right edge at 1.
void Draw(FlatPainter& flat, TextRenderer& text, const std::string& line, float pixelSize, engine::Vector2 at,
          float pivotX, engine::Color colour);

}  // namespace ScreenText
