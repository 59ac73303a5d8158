#include "app/headless/TraceCursors.h"

#include <algorithm>

#include "app/headless/TraceSources.h"

TraceCursors::TraceCursors() {
    for (const std::string& kind : TraceSources::Kinds()) positions_[kind] = (*TraceSources::Find(kind))().size();
}

TraceCursors::Search TraceCursors::Next(const std::string& kind, std::string_view text) {
    Search search;
    const TraceSources::Records* source = TraceSources::Find(kind);
    if (!source) return search;
    const std::vector<std::string> records = (*source)();
    std::size_t& position = positions_[kind];
    // A source that was emptied meanwhile starts over.
    position = std::min(position, records.size());
    for (std::size_t i = position; i < records.size(); ++i) {
        if (records[i].find(text) != std::string::npos) {
            position = i + 1;
            search.found = true;
            search.record = records[i];
            return search;
        }
        search.passed.push_back(records[i]);
    }
    return search;
}
