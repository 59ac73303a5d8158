#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Where a script's search of each trace kind stands. A record matches once: the search for a
// kind goes on from just past the record it last matched.
class TraceCursors {
public:
    // Every kind starts past the records made so far, so an earlier run's records never match.
    TraceCursors();

    struct Search {
        bool found = false;
        std::string record;               // the match
        std::vector<std::string> passed;  // records looked at without a match
    };
    // The next record of `kind` that contains `text`; the cursor moves past it.
    Search Next(const std::string& kind, std::string_view text);

private:
    std::map<std::string, std::size_t, std::less<>> positions_;
};
