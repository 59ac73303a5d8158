#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "sdk/store/Store.h"

class FlatPainter;
class TextRenderer;

// The store's confirmation sheet, above the game's screens: the screen dimmed, a card with the
// product's title and price, and cancel and buy buttons; "Processing..." while the payment runs;
// a declined payment's notice with an OK button.
class StoreSheet {
public:
    // Onto the current screen target, when the store shows its sheet.
    static void Draw(const std::optional<sdk::store::ConfirmationOnScreen>& sheet, FlatPainter& flat,
                     TextRenderer& text, engine::Vector2 screenSize);

    static constexpr engine::Color kDim{0, 0, 0, 0.6f};
    static constexpr engine::Color kCard{0.95f, 0.95f, 0.97f, 1};
    static constexpr engine::Color kConfirm{0.16f, 0.5f, 0.95f, 1};
    static constexpr engine::Color kCancel{0.8f, 0.8f, 0.84f, 1};
    static constexpr engine::Color kFailure{0.85f, 0.2f, 0.2f, 1};
};
