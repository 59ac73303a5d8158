#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace uifw {

// The named UI event broadcast ("Go To PVE", "Go To Home", ...). An event is answered after the
// operation that sent it has returned, in the order sent, within the same frame: sends are
// queued and the queue is answered after the frame's updates and routines, and again at the end
// of the frame for what LateUpdate sent. An event that nothing answers is a debug line.
//
// A frame answers at most kMaxAnsweredPerFrame events: past that, events that send each other
// round and round (through an answerer the navigation graph's load check cannot see) are
// dropped with an error line naming the next one, rather than hanging the game.
class UiEvents {
public:
    static constexpr std::size_t kMaxAnsweredPerFrame = 256;

    // Sending
    static void Send(std::string event);
    // Answers every event queued so far, and those sent while answering, in order. For callers
    // outside the frame (a script command) that want the answers before they go on.
    static void Flush();

    // Answering: an answerer returns whether it answered the event. Answerers belong to the
    // current world.
    using Answerer = std::function<bool(std::string_view event)>;
    static int AddAnswerer(Answerer answerer);
    static void RemoveAnswerer(int id);

    // Watching: every event by name, as it is sent (traces), and every event that nothing
    // answered, once its turn has passed (the runner's `send` fails on one).
    static int AddWatcher(std::function<void(std::string_view event)> watcher);
    static void RemoveWatcher(int id);
    static int AddUnansweredWatcher(std::function<void(std::string_view event)> watcher);
    static void RemoveUnansweredWatcher(int id);
};

}  // namespace uifw
