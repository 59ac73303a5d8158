#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The records that `expect KIND "TEXT"` searches, by kind: each kind is a function that returns
// every record so far, oldest first, as text.
class TraceSources {
public:
    using Records = std::function<std::vector<std::string>()>;

    static const Records* Find(std::string_view kind);  // none for an unknown kind
    static std::vector<std::string> Kinds();
};
