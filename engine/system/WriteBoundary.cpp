#include "engine/system/WriteBoundary.h"

#include <atomic>

namespace engine {
namespace {

// Services write from threads of their own too.
std::atomic<WriteBoundary::Watcher> g_writeWatcher{nullptr};

}  // namespace

void WriteBoundary::Watch(Watcher watcher) { g_writeWatcher.store(watcher); }

void WriteBoundary::Pass(std::string_view what) {
    if (const Watcher watcher = g_writeWatcher.load()) watcher(what);
}

}  // namespace engine
