#pragma once

#include <string>
#include <vector>

namespace uifw {

// How a phrase's arguments are shown: as they are (numbers, names), or as keys of the tables
// themselves (a scope's name inside "Recommended: {0}").
enum class Arguments { AsTheyAre, Keys };

// Words that code builds around values ("Score {0}"): the pattern is the key in the tables, the
// arguments fill its "{0}", "{1}", ..., and `said` is what the default language made of them, so
// a text that was set to other words since is not drawn from a stale phrase.
struct Phrase {
    std::string pattern{};
    std::vector<std::string> arguments{};
    std::string said{};
    Arguments kind = Arguments::AsTheyAre;
};

}  // namespace uifw
