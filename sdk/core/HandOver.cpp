#include "sdk/core/HandOver.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/system/CurrentException.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "sdk/core/ServiceThread.h"

namespace sdk {
namespace {

struct Posted {
    ServiceClock::Stamp stamp;
    std::function<void()> run;
};

struct Queue {
    std::mutex mutex;
    std::vector<Posted> posted;
};

Queue& SharedQueue() {
    static Queue queue;
    return queue;
}

std::vector<Posted> TakeAll() {
    Queue& queue = SharedQueue();
    const std::lock_guard lock(queue.mutex);
    return std::exchange(queue.posted, {});
}

const engine::RunState::Registration handOverRunState("sdk::HandOver", [] { TakeAll(); });

}  // namespace

void HandOver::Post(std::function<void()> notification) {
    Posted posted{ServiceClock::NextStamp(), std::move(notification)};
    Queue& queue = SharedQueue();
    const std::lock_guard lock(queue.mutex);
    queue.posted.push_back(std::move(posted));
}

void HandOver::Drain() {
    // Emptied in one step so that no lock is held while callbacks run; one that calls Post would
    // otherwise deadlock.
    std::vector<Posted> due = TakeAll();
    // Stable, so callbacks whose stamps compare equal keep their order in the queue.
    std::stable_sort(due.begin(), due.end(), [](const Posted& a, const Posted& b) { return a.stamp < b.stamp; });
    for (Posted& notification : due) {
        try {
            notification.run();
        } catch (...) {
            engine::Log::Error("a service notification failed: " + engine::CurrentExceptionMessage());
        }
    }
}

std::size_t HandOver::Pending() {
    Queue& queue = SharedQueue();
    const std::lock_guard lock(queue.mutex);
    return queue.posted.size();
}

}  // namespace sdk
