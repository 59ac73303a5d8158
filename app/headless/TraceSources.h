#pragma once

#include <string>
#include <string_view>
#include <vector>

// The trace kinds that `expect KIND "TEXT"` searches: the kinds the game's sources hand to the
// trace sink (log lines, attribution events, bus messages, sounds, haptic ticks, UI events,
// popups, scene operations, the music director's plays, fades and stops).
class TraceSources {
public:
    static bool IsKind(std::string_view kind);
    static const std::vector<std::string>& Kinds();  // in name order
};
