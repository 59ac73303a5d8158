#pragma once

#include <cstddef>
#include <functional>

namespace sdk {

// Notifications of outside services come on their own threads; game state may only be touched on
// the main thread. A service's handler posts what it has to do here, and the main thread runs it
// at the start of the next frame (ServicePump). Order: by the due time of the delivery, then the
// service, then the order of posting, so two runs of one script handle them alike.
class HandOver {
public:
    // From any thread.
    static void Post(std::function<void()> notification);

    // Main thread: runs what has been posted, in order. What those post runs at the next drain.
    static void Drain();
    static std::size_t Pending();
};

}  // namespace sdk
