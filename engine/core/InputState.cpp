/*
 * Queues input events as they are reported and folds them, once per frame, into the state that
 * frame reads. The feed's methods append without interpreting, so Sample can replay each queue in
 * order of arrival, work out what changed since its last call and then empty the queues. The held
 * pointer, held keys and live touches carry over from one call to the next.
 */
#include "engine/core/InputState.h"

#include <algorithm>

namespace engine {

void InputFeed::PointerDown(Vector2 position) { pointer_.push_back({PointerEvent::Down, position}); }
void InputFeed::PointerUp(Vector2 position) { pointer_.push_back({PointerEvent::Up, position}); }
void InputFeed::PointerMove(Vector2 position) { pointer_.push_back({PointerEvent::Move, position}); }
void InputFeed::TouchEvent(int fingerId, TouchPhase phase, Vector2 position) {
    touches_.push_back({fingerId, phase, position});
}
void InputFeed::KeyDown(std::string name) { keys_.emplace_back(std::move(name), true); }
void InputFeed::KeyUp(std::string name) { keys_.emplace_back(std::move(name), false); }

void InputState::Sample(InputFeed& feed) {
    pointerPressed = false;
    pointerReleased = false;
    // Starts the delta at the first reported position; otherwise a first report at (500, 300)
    // would read as a jump from the origin.
    if (!pointerSeen_ && !feed.pointer_.empty()) {
        lastPointerPosition_ = feed.pointer_.front().position;
        pointerSeen_ = true;
    }
    for (const auto& event : feed.pointer_) {
        pointerPosition = event.position;
        if (event.kind == InputFeed::PointerEvent::Down) {
            // Only a change from up to down is a press. A down and an up in one feed set both
            // edges and leave the pointer not held, so a quick tap still shows.
            if (!pointerHeld) pointerPressed = true;
            pointerHeld = true;
        } else if (event.kind == InputFeed::PointerEvent::Up) {
            if (pointerHeld) pointerReleased = true;
            pointerHeld = false;
        }
    }
    pointerDelta = pointerPosition - lastPointerPosition_;
    lastPointerPosition_ = pointerPosition;

    // Touches that ended last frame are gone; the others stand still unless told otherwise.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    for (const auto& change : feed.touches_) {
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == change.fingerId; });
        if (it == touches.end()) {
            if (change.phase != TouchPhase::Began) continue;  // a touch must begin before it moves or ends
            touches.push_back({change.fingerId, change.position, {}, TouchPhase::Began});
            continue;
        }
        // Sums over the feed: x going from 10 to 14 to 20 gives 4 + 6 = 10.
        it->deltaPosition = it->deltaPosition + (change.position - it->position);
        it->position = change.position;
        // A touch that began this frame keeps Began until it ends.
        if (it->phase != TouchPhase::Began || change.phase == TouchPhase::Ended || change.phase == TouchPhase::Canceled)
            it->phase = change.phase;
    }

    keysPressed.clear();
    keysReleased.clear();
    for (const auto& [name, down] : feed.keys_) {
        if (down) {
            // insert reports false for a key already held, so a repeated down is no second press.
            if (keysHeld.insert(name).second) keysPressed.insert(name);
        } else if (keysHeld.erase(name) > 0) {
            keysReleased.insert(name);
        }
    }

    usingPad = feed.usingPad_;
    feed.pointer_.clear();
    feed.touches_.clear();
    feed.keys_.clear();
}

}  // namespace engine
