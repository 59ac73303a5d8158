#pragma once

#include "engine/core/Math.h"

// Where the store's confirmation sheet lands on a screen of `screen` pixels, origin bottom left:
// a card in the middle with its buttons along its bottom. Sizes are UI points
// (RectTransform::ScaleFor pixels each).
class StoreSheetLayout {
public:
    static engine::Rect Card(engine::Vector2 screen);
    // The sheet asking to confirm: cancel on the left, buy on the right.
    static engine::Rect CancelButton(engine::Vector2 screen);
    static engine::Rect ConfirmButton(engine::Vector2 screen);
    // The notice of a declined payment: one button in the middle.
    static engine::Rect DismissButton(engine::Vector2 screen);

    static constexpr engine::Vector2 kCard{560, 320};
    static constexpr engine::Vector2 kButton{220, 64};
    static constexpr float kMargin = 30;
};
