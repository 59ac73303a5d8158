#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The seeds a report's row was played from, one run of the autoplay each; rows of different
// seeds pool, and a seed in two of them is the same attempts twice. Written as "1 2 3 4".
class SeedList {
public:
    SeedList() = default;
    explicit SeedList(std::uint64_t seed) : seeds_{seed} {}

    // The first seed the two share; none when they are apart.
    std::optional<std::uint64_t> Shared(const SeedList& other) const;
    void Add(const SeedList& other);

    std::string Text() const;
    // None for anything but whole numbers from 0 to 2^64-1 apart by single spaces.
    static std::optional<SeedList> Read(const std::string& text);

    const std::vector<std::uint64_t>& seeds() const { return seeds_; }

private:
    std::vector<std::uint64_t> seeds_;  // in order
};
