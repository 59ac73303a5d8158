#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/TraceRecorder.h"

// The traces of a script's run and where its search of each kind stands. The records are kept
// from construction on (earlier records are never seen), in a recorder installed while this
// lives. A record matches once: the search for a kind goes on from just past its last match.
class TraceCursors {
public:
    struct Search {
        bool found = false;
        std::string record;               // the match
        std::size_t position = 0;         // of the match among the kind's records
        std::vector<std::string> passed;  // records looked at without a match
    };
    // The next record of `kind` that contains `text`; the cursor moves past it.
    Search Next(const std::string& kind, std::string_view text);
    // The same search, leaving the cursor where it is.
    Search Peek(const std::string& kind, std::string_view text) const;

private:
    Search SearchFrom(const std::string& kind, std::string_view text, std::size_t position) const;
    std::size_t PositionOf(const std::string& kind) const;

    engine::TraceRecorder records_;
    std::map<std::string, std::size_t, std::less<>> positions_;
};
