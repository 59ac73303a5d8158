/*
 * Keeps the seeds of a report's row sorted and without repeats, merges two such lists, and writes
 * them as text and reads them back.
 */
#include "app/headless/autoplay/SeedList.h"

#include <algorithm>
#include <sstream>

#include "app/headless/autoplay/CsvCells.h"

// The binary search relies on the other list being sorted, which Add keeps up.
std::optional<std::uint64_t> SeedList::Shared(const SeedList& other) const {
    for (const std::uint64_t seed : seeds_)
        if (std::binary_search(other.seeds_.begin(), other.seeds_.end(), seed)) return seed;
    return std::nullopt;
}

void SeedList::Add(const SeedList& other) {
    seeds_.insert(seeds_.end(), other.seeds_.begin(), other.seeds_.end());
    std::sort(seeds_.begin(), seeds_.end());
    seeds_.erase(std::unique(seeds_.begin(), seeds_.end()), seeds_.end());
}

std::string SeedList::Text() const {
    std::string text;
    for (const std::uint64_t seed : seeds_) text += (text.empty() ? "" : " ") + std::to_string(seed);
    return text;
}

std::optional<SeedList> SeedList::Read(const std::string& text) {
    SeedList list;
    std::size_t at = 0;
    // With `<=` the empty piece after a trailing space, or of an empty text, still goes to
    // CsvCells::Read instead of being skipped.
    while (at <= text.size()) {
        const std::size_t space = std::min(text.find(' ', at), text.size());
        std::uint64_t seed = 0;
        if (!CsvCells::Read(text.substr(at, space - at), seed)) return std::nullopt;
        list.Add(SeedList(seed));
        at = space + 1;
    }
    return list;
}
