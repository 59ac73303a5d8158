#pragma once

#include <string>
#include <vector>

namespace enginetest {

// What the engine did, in the order it did it: test components and callbacks append one entry
// per hook ("Door.Awake"), tests take the entries after each frame and compare them with a table.
class Journal {
public:
    using Entries = std::vector<std::string>;

    static void Record(std::string entry);
    static Entries Take();  // everything recorded since the last Take, which starts afresh
    static void Clear();
};

}  // namespace enginetest
