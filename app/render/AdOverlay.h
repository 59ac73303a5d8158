#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "sdk/ads/AdScreen.h"

class FlatPainter;
class TextRenderer;

// The full-screen ad the network shows, above everything else on the screen: a dark card with
// the kind of ad at the top left, a placeholder picture of coloured tiles that shift while it
// plays, how far it has played under the picture, and at the top right the seconds left (on a
// rewarded video watched to its end, that the reward is earned) beside the close button.
class AdOverlay {
public:
    // Once a frame: the ad that is up, if any, and the unscaled time in seconds.
    void Update(const std::optional<sdk::ads::FullScreenOnScreen>& ad, float now);
    bool Showing() const { return ad_.has_value(); }

    // Onto the current screen target, while showing.
    void Draw(FlatPainter& flat, TextRenderer& text, engine::Vector2 screenSize) const;

    // What the card says: its kind, and the countdown ("Reward in 5 s", "Reward earned",
    // "Ends in 3 s"; nothing once an interstitial's seconds have run out).
    static const char* KindText(sdk::ads::FullScreenKind kind);
    static std::string CountdownText(const sdk::ads::FullScreenOnScreen& ad);
    // How much of the ad has played, 0 to 1, of the seconds it had left when it came up.
    float Played() const;

    static constexpr engine::Color kBackdrop{0.03f, 0.03f, 0.05f, 1};
    static constexpr engine::Color kBadge{1, 0.8f, 0.2f, 1};  // the "Ad" mark and the countdown
    static constexpr engine::Color kEarned{0.3f, 0.85f, 0.4f, 1};
    static constexpr engine::Color kCloseDisc{0.93f, 0.93f, 0.93f, 1};
    static constexpr engine::Color kCloseCross{0.08f, 0.08f, 0.1f, 1};

private:
    void DrawPicture(FlatPainter& flat, engine::Rect picture) const;
    void DrawTopRow(FlatPainter& flat, TextRenderer& text, engine::Vector2 screenSize) const;

    std::optional<sdk::ads::FullScreenOnScreen> ad_;
    double length_ = 0;  // the seconds it had left when it came up
    float now_ = 0;
    // The countdown's text is set again only when what it says changes, not every frame.
    std::string countdown_;
    int countdownSeconds_ = -1;
    bool countdownEarned_ = false;
};
