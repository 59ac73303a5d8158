/*
 * Paints the purchase dialog back to front: a dimming layer over the whole screen, the card, then
 * the text and buttons on it. The sheet's step picks one of three contents, and the failed and
 * paying branches return early so that the buy and cancel buttons stay out of them. All rectangles
 * come from StoreSheetLayout, and nothing is kept between calls.
 */
#include "app/render/StoreSheet.h"

#include <string>

#include "app/render/FlatPainter.h"
#include "app/render/ScreenText.h"
#include "app/render/StoreSheetLayout.h"
#include "uifw/RectTransform.h"

using engine::Color;
using engine::Rect;
using engine::Vector2;
using Step = sdk::store::ConfirmationOnScreen::Step;

namespace {

constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr Color kQuiet{0.4f, 0.4f, 0.45f, 1};
constexpr Color kOnButton{1, 1, 1, 1};

void Button(FlatPainter& flat, TextRenderer& text, Rect rect, Color colour, const std::string& label, Color ink,
            float textSize) {
    flat.FillRect(rect, colour);
    ScreenText::Draw(flat, text, label, textSize, {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f}, 0.5f, ink);
}

}  // namespace

void StoreSheet::Draw(const std::optional<sdk::store::ConfirmationOnScreen>& sheet, FlatPainter& flat,
                      TextRenderer& text, Vector2 screenSize) {
    if (!sheet) return;
    const float scale = uifw::RectTransform::ScaleFor(screenSize);
    flat.FillRect({0, 0, screenSize.x, screenSize.y}, kDim);
    const Rect card = StoreSheetLayout::Card(screenSize);
    flat.FillRect(card, kCard);
    // Y grows upward, so lines of text hang from the card's upper edge by subtraction. At scale 1
    // on a screen 1080 high the card spans y 380 to 700, and the product title is placed at 600.
    const float middle = card.x + card.width * 0.5f, top = card.y + card.height;
    const float small = 24 * scale, large = 34 * scale;

    if (sheet->step == Step::Failed) {
        ScreenText::Draw(flat, text, "Purchase failed", large, {middle, top - 50 * scale}, 0.5f, kFailure);
        ScreenText::Draw(flat, text, sheet->failure, small, {middle, top - 120 * scale}, 0.5f, kInk);
        Button(flat, text, StoreSheetLayout::DismissButton(screenSize), kConfirm, "OK", kOnButton, small);
        return;
    }
    ScreenText::Draw(flat, text, "Confirm your purchase", small, {middle, top - 40 * scale}, 0.5f, kQuiet);
    ScreenText::Draw(flat, text, sheet->product.title, large, {middle, top - 100 * scale}, 0.5f, kInk);
    ScreenText::Draw(flat, text, sheet->product.price, large, {middle, top - 160 * scale}, 0.5f, kInk);
    // The line stands where the buttons' middles would be: margin 30 plus half the button height
    // of 64 gives 62.
    if (sheet->step == Step::Paying) {
        ScreenText::Draw(flat, text, "Processing...", small, {middle, card.y + 62 * scale}, 0.5f, kQuiet);
        return;
    }
    Button(flat, text, StoreSheetLayout::CancelButton(screenSize), kCancel, "Cancel", kInk, small);
    Button(flat, text, StoreSheetLayout::ConfirmButton(screenSize), kConfirm, "Buy", kOnButton, small);
}
