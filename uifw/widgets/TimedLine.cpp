/*
 * Shown sets a deadline that ClearWhenDue polls; a later Shown replaces it.
 */
#include "uifw/widgets/TimedLine.h"

#include "engine/core/Time.h"

namespace uifw {

void TimedLine::Shown(float seconds) { hideAt_ = engine::Time::unscaledTime() + seconds; }

void TimedLine::ClearWhenDue(const engine::Handle<Text>& text) {
    if (hideAt_ < 0 || engine::Time::unscaledTime() < hideAt_) return;
    // Disarmed first, so the text is cleared once per Shown.
    hideAt_ = -1;
    if (Text* shown = text.Get()) shown->text.clear();
}

}  // namespace uifw
