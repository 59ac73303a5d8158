/*
 * Keeps the fixed, name-ordered list of trace kinds, built on first use, and tells by a linear
 * search whether a word is one.
 */
#include "app/headless/TraceSources.h"

#include <algorithm>

const std::vector<std::string>& TraceSources::Kinds() {
    static const std::vector<std::string> kinds = {"ad",    "bus",      "event", "focus", "haptic", "log", "music",
                                                   "popup", "purchase", "scene", "sound",  "ui"};
    return kinds;
}

bool TraceSources::IsKind(std::string_view kind) {
    return std::find(Kinds().begin(), Kinds().end(), kind) != Kinds().end();
}
