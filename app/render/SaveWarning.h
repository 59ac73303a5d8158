#pragma once

#include <optional>

#include "engine/core/Math.h"

class FlatPainter;
class TextRenderer;

// Tells the player, once a run, that progress cannot be saved right now: a banner across the top
// of the screen for a few seconds from the first frame on which the store's writes fail. Later
// failures say nothing more; the log has every one.
class SaveWarning {
public:
    // Once a frame: whether the store's writes fail now, and the unscaled time in seconds.
    void Update(bool writesFailing, float now);
    bool Showing() const { return showing_; }

    // Onto the current screen target, while showing.
    void Draw(FlatPainter& flat, TextRenderer& text, engine::Vector2 screenSize) const;

    static constexpr const char* kMessage = "Progress cannot be saved right now.";
    static constexpr float kShowSeconds = 5;

private:
    std::optional<float> shownAt_;
    bool showing_ = false;
};
