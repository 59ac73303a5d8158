/*
 * Scans recorded traces of one kind for a substring. Both public calls share one forward scan, and
 * only the consuming one stores a new position.
 */
#include "app/headless/TraceCursors.h"

TraceCursors::Search TraceCursors::Next(const std::string& kind, std::string_view text) {
    const Search search = SearchFrom(kind, text, PositionOf(kind));
    // A match at index 4 makes the next search start at 5. A miss leaves the cursor alone, so a
    // later search looks at the same records again, plus newer ones.
    if (search.found) positions_[kind] = search.position + 1;
    return search;
}

TraceCursors::Search TraceCursors::Peek(const std::string& kind, std::string_view text) const {
    return SearchFrom(kind, text, PositionOf(kind));
}

TraceCursors::Search TraceCursors::SearchFrom(const std::string& kind, std::string_view text,
                                              std::size_t position) const {
    Search search;
    const std::vector<std::string> records = records_.Records(kind);
    for (std::size_t i = position; i < records.size(); ++i) {
        if (records[i].find(text) != std::string::npos) {
            search.found = true;
            search.record = records[i];
            search.position = i;
            return search;
        }
        search.passed.push_back(records[i]);
    }
    return search;
}

std::size_t TraceCursors::PositionOf(const std::string& kind) const {
    const auto found = positions_.find(kind);
    return found == positions_.end() ? 0 : found->second;
}
