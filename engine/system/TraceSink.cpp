#include "engine/system/TraceSink.h"

#include <mutex>

namespace engine {
namespace {

struct Installed {
    std::mutex mutex;
    TraceSink* sink = nullptr;
};

// Outside services write from their own threads: the lock also keeps a sink that is being
// removed from being called after Install returned.
Installed& Shared() {
    static Installed installed;
    return installed;
}

}  // namespace

TraceSink* TraceSink::Install(TraceSink* sink) {
    Installed& installed = Shared();
    const std::lock_guard lock(installed.mutex);
    TraceSink* previous = installed.sink;
    installed.sink = sink;
    return previous;
}

void TraceSink::Write(std::string_view kind, std::string_view text) {
    Installed& installed = Shared();
    const std::lock_guard lock(installed.mutex);
    if (installed.sink) installed.sink->Record(kind, text);
}

}  // namespace engine
