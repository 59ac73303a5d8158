#pragma once

#include <optional>
#include <vector>

namespace sdk::ads {

// Where a banner view sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
// A banner view's size: the full-width smart banner, or the 300 x 250 point medium rectangle.
enum class AdSize { SmartBanner, MediumRectangle };
enum class FullScreenKind { Interstitial, Rewarded };

// A banner view that is shown, as the window draws it.
struct BannerOnScreen {
    AdSize size;
    AdPosition position;
    bool filled;  // its ad has loaded; an empty view is drawn as a placeholder
};

// The full-screen ad that is up: above everything, with a countdown and a close button.
struct FullScreenOnScreen {
    FullScreenKind kind;
    double secondsLeft;   // of the countdown, on the service clock; 0 once it has run out
    bool rewardEarned;    // a rewarded video watched to its end
};

// What the ad network shows now, read by the window on the main thread, and the viewer's close
// button. Closing a rewarded video before its countdown ends earns nothing.
class AdScreen {
public:
    static std::vector<BannerOnScreen> Banners();
    // How high the smart banner is, in points (the UI's reference pixels).
    static constexpr float kSmartBannerHeight = 50;
    static std::optional<FullScreenOnScreen> FullScreen();
    static void PressClose();
};

}  // namespace sdk::ads
