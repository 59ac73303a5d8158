#pragma once

#include "engine/content/FieldSet.h"

namespace uifw {

// How a popup or a view comes and goes: seconds of unscaled time each way (so a paused game
// still animates its screens), and the scale and opacity it has when fully hidden.
struct ShowHideStyle {
    float showDuration = 0.25f;
    float hideDuration = 0.2f;
    float hiddenScale = 0.8f;
    float hiddenAlpha = 0;

    static void Describe(engine::FieldSet<ShowHideStyle>& fields) {
        fields.Field("showDuration", &ShowHideStyle::showDuration)
            .Field("hideDuration", &ShowHideStyle::hideDuration)
            .Field("hiddenScale", &ShowHideStyle::hiddenScale)
            .Field("hiddenAlpha", &ShowHideStyle::hiddenAlpha);
    }
};

// Where a show or hide stands: 0 fully hidden, 1 fully shown, eased. Turning around mid-way
// goes back from where it stands.
class ShowHideTransition {
public:
    void BeginShow() { running_ = showing_ = true; }
    void BeginHide() {
        running_ = true;
        showing_ = false;
    }
    void SnapHidden() { progress_ = 0; }
    // Moves on by `unscaledDelta`; true on the step that finishes the show or hide.
    bool Advance(float unscaledDelta, const ShowHideStyle& style);

    bool running() const { return running_; }
    float scale(const ShowHideStyle& style) const;
    float alpha(const ShowHideStyle& style) const;

private:
    float Eased() const;

    float progress_ = 1;
    bool showing_ = true;
    bool running_ = false;
};

}  // namespace uifw
