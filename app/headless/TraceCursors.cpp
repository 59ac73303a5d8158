#include "app/headless/TraceCursors.h"

TraceCursors::Search TraceCursors::Next(const std::string& kind, std::string_view text) {
    Search search;
    const std::vector<std::string> records = records_.Records(kind);
    std::size_t& position = positions_[kind];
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
