/*
 * Holds a scrollbar's value and handle size, and converts between the value and places on the
 * track. HandleRect and ValueAt are inverses for the handle's centre as long as the handle has
 * room to move.
 */
#include "uifw/widgets/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace uifw {

namespace {
float Unit(float value, float fallback) { return std::isnan(value) ? fallback : std::clamp(value, 0.0f, 1.0f); }
}  // namespace

void Scrollbar::SetValue(float value) {
    const float clamped = Unit(value, 0);
    // Compared after clamping, so setting 1.5 on a bar at 1 calls nothing, and a list may set the
    // same position every frame.
    if (clamped == value_) return;
    // Stored before the bindings run, so they read the new value.
    value_ = clamped;
    CallBindings(onValueChanged, "scrollbar \"" + gameObject().name() + "\"");
}

void Scrollbar::SetSize(float size) { size_ = Unit(size, 1); }

engine::Rect Scrollbar::HandleRect(engine::Rect track) const {
    // Content files may hold any numbers; the geometry keeps to the track all the same.
    const float size = Unit(size_, 1), value = Unit(value_, 0);
    if (vertical) {
        const float length = track.height * size;
        // Value 0 is the top: the handle's top edge on the track's.
        const float top = track.y + track.height - (track.height - length) * value;
        // For a track from 0 to 200, size 0.25 and value 0.5, the top is 125 and the handle spans
        // 75 to 125.
        return {track.x, top - length, track.width, length};
    }
    const float length = track.width * size;
    return {track.x + (track.width - length) * value, track.y, length, track.height};
}

float Scrollbar::ValueAt(engine::Rect track, engine::Vector2 point) const {
    const float size = Unit(size_, 1);
    const float span = (vertical ? track.height : track.width) * (1 - size);
    // A handle that fills the track cannot move, and dividing by its span would fail.
    if (span <= 0) return 0;
    const float handleHalf = (vertical ? track.height : track.width) * size * 0.5f;
    const float along = vertical ? track.y + track.height - handleHalf - point.y : point.x - track.x - handleHalf;
    return std::clamp(along / span, 0.0f, 1.0f);
}

}  // namespace uifw
