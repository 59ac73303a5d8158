/*
 * Turns the sheet's sizes in UI points into pixel rectangles, computed afresh from the screen size
 * on each call. The buttons are derived from the card, so they move and scale with it.
 */
#include "app/render/StoreSheetLayout.h"

#include <cmath>

#include "uifw/RectTransform.h"

namespace {

// A button of the card's bottom row, its middle at `across` (0 left edge .. 1 right edge) of the card.
engine::Rect BottomButton(engine::Vector2 screen, float across) {
    const float scale = uifw::RectTransform::ScaleFor(screen);
    const engine::Rect card = StoreSheetLayout::Card(screen);
    const float width = std::round(StoreSheetLayout::kButton.x * scale);
    const float height = std::round(StoreSheetLayout::kButton.y * scale);
    // At scale 1 on a screen 1920 wide the card starts at 680. Cancel's middle is 680 + 560 * 0.27
    // = 831.2, so its left edge rounds to 721; buy's rounds to 979, which leaves 38 pixels between
    // them.
    return {std::round(card.x + card.width * across - width * 0.5f),
            card.y + std::round(StoreSheetLayout::kMargin * scale), width, height};
}

}  // namespace

engine::Rect StoreSheetLayout::Card(engine::Vector2 screen) {
    const float scale = uifw::RectTransform::ScaleFor(screen);
    const float width = std::round(kCard.x * scale), height = std::round(kCard.y * scale);
    return {std::round((screen.x - width) * 0.5f), std::round((screen.y - height) * 0.5f), width, height};
}

engine::Rect StoreSheetLayout::CancelButton(engine::Vector2 screen) { return BottomButton(screen, 0.27f); }
engine::Rect StoreSheetLayout::ConfirmButton(engine::Vector2 screen) { return BottomButton(screen, 0.73f); }
engine::Rect StoreSheetLayout::DismissButton(engine::Vector2 screen) { return BottomButton(screen, 0.5f); }
