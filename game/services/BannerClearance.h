#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// On the menu's canvas: while the ad network shows its smart banner across the top or the
// bottom of the screen, the menu is laid out in the rest of it, so the banner lies over none of
// its controls (the tab bar, the top bar's gear); once the banner goes, the menu has the screen.
class BannerClearance : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BannerClearance";
    static void Describe(engine::FieldSet<BannerClearance>&) {}

    // The points kept clear at the bottom and at the top now.
    float bottom() const { return bottom_; }
    float top() const { return top_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();

    engine::Vector2 authoredPosition_{};
    engine::Vector2 authoredSize_{};
    float bottom_ = 0;
    float top_ = 0;
};
