#pragma once

#include <string_view>

namespace engine {

// Every write that must outlast a crash passes here just before it is made: a store commit, a
// step of replacing a file. The crash tests watch the passes to stop the process at each one in
// turn and look at what it leaves behind; the game watches none, and then a pass does nothing.
class WriteBoundary {
public:
    // `what` says which write comes next ("store commit", "history file: rename").
    using Watcher = void (*)(std::string_view what);

    static void Watch(Watcher watcher);  // nullptr stops watching
    static void Pass(std::string_view what);
};

}  // namespace engine
