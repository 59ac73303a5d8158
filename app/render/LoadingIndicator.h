#pragma once

#include <array>

#include "engine/core/Math.h"

class FlatPainter;
class TextRenderer;

// Tells the player that a scene is loading: while one does, the screen under it is dimmed and a
// ring of dots turns in the middle above the word "Loading".
class LoadingIndicator {
public:
    // Once a frame: whether a scene is loading now, and the unscaled time in seconds.
    void Update(bool loading, float now);
    bool Showing() const { return showing_; }

    // Onto the current screen target, while showing.
    void Draw(FlatPainter& flat, TextRenderer& text, engine::Vector2 screenSize) const;

    // The ring: the dot that leads at `now` is the brightest, the ones behind it fade.
    static constexpr int kDots = 8;
    static constexpr float kTurnSeconds = 1;  // one turn of the ring
    struct Dot {
        engine::Vector2 at;
        float opacity;
    };
    static std::array<Dot, kDots> Ring(engine::Vector2 centre, float radius, float now);

    static constexpr const char* kText = "Loading";
    static constexpr engine::Color kDim{0, 0, 0, 0.6f};
    static constexpr engine::Color kDotColour{0.55f, 0.8f, 1, 1};

private:
    bool showing_ = false;
    float now_ = 0;
};
