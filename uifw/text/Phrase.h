#pragma once

#include <string>
#include <vector>

namespace uifw {

// Words that code builds around values ("Score {0}"): the pattern is the key in the tables, the
// arguments fill its "{0}", "{1}", ... as they are, and `said` is what the default language made
// of them, so a text that was set to other words since is not drawn from a stale phrase.
struct Phrase {
    std::string pattern;
    std::vector<std::string> arguments;
    std::string said;
};

}  // namespace uifw
