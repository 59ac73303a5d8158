#pragma once

#include "engine/core/Handle.h"
#include "uifw/widgets/Text.h"

namespace uifw {

// The clock of a line of words that goes after a while (a caption): it is told when the words
// were put up and clears them once their time is up, in unscaled time, so a paused game or a
// slow-motion bullet does not hold a caption up.
class TimedLine {
public:
    // The words just put up stay `seconds` from now.
    void Shown(float seconds);
    // Clears `text` once the words' time is up; call it every frame.
    void ClearWhenDue(const engine::Handle<Text>& text);

private:
    float hideAt_ = -1;  // unscaled seconds; none while nothing shows
};

}  // namespace uifw
