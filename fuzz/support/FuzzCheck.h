#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

// A broken invariant is a finding: abort so libFuzzer saves the input.
inline void Check(bool holds, std::string_view invariant) {
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(invariant.size()), invariant.data());
    std::abort();
}

}  // namespace fuzz
