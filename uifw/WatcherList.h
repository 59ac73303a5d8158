#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace uifw {

// Callbacks that want to hear of something (a trace, a front end), each removable by the id
// that adding it returned. A watcher may add or remove watchers while it is told.
template <class... Args>
class WatcherList {
public:
    using Watcher = std::function<void(Args...)>;

    int Add(Watcher watcher) {
        watchers_.push_back({++lastId_, std::move(watcher)});
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(watchers_, [id](const Entry& entry) { return entry.id == id; });
    }
    void Notify(Args... args) const {
        if (watchers_.empty()) return;
        const std::vector<Entry> current = watchers_;
        for (const Entry& entry : current) entry.watcher(args...);
    }

private:
    struct Entry {
        int id;
        Watcher watcher;
    };
    std::vector<Entry> watchers_;
    int lastId_ = 0;
};

}  // namespace uifw
