/*
 * Queues named events in a system of the current world and hands them to that world's answerers
 * after the routines, at the end of the frame or on a flush. Watchers live outside the world: they
 * hear of an event as it is sent, or once its turn has passed with no answer. Sending only appends
 * to the queue, so a sender never runs an answerer itself.
 */
#include "uifw/events/UiEvents.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "uifw/WatcherList.h"

namespace uifw {
namespace {

struct EventWatchers {
    WatcherList<std::string_view> sent;
    WatcherList<std::string_view> unanswered;
};

// One set for the whole process, so watchers stay registered when one world gives way to another,
// while answerers go with their world's queue.
EventWatchers& Watchers() {
    static EventWatchers watchers;
    return watchers;
}

// The world's queue of events waiting for their answer.
class UiEventQueue : public engine::WorldSystem {
public:
    void BeginFrame() override { answeredThisFrame_ = 0; }
    void AfterRoutines() override { Answer(); }
    void EndOfFrame() override { Answer(); }

    void Push(std::string event) { pending_.push_back(std::move(event)); }
    void Answer();
    std::vector<std::pair<int, UiEvents::Answerer>> answerers;
    int lastAnswererId = 0;

private:
    bool AnswerOne(std::string_view event);
    void DropFrom(std::size_t first);

    std::vector<std::string> pending_;
    bool answering_ = false;
    // Shared by both passes of a frame and any flush between them; only BeginFrame resets it.
    std::size_t answeredThisFrame_ = 0;
};

void UiEventQueue::Answer() {
    if (answering_) return;  // the outer call answers what is sent meanwhile
    answering_ = true;
    // By index: answering may send more events, which join the end of the queue.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (answeredThisFrame_ == UiEvents::kMaxAnsweredPerFrame) {
            DropFrom(i);
            break;
        }
        ++answeredThisFrame_;
        // A copy, because an answerer that sends may grow pending_ and move its strings while this
        // one is still in use.
        const std::string event = pending_[i];
        if (AnswerOne(event)) continue;
        engine::Log::Info("UI event \"" + event + "\": nothing answers it");
        Watchers().unanswered.Notify(event);
    }
    pending_.clear();
    answering_ = false;
}

void UiEventQueue::DropFrom(std::size_t first) {
    // With 260 queued and first at 256, the named event is 256 and 3 more follow it. The caller
    // then clears the queue, so dropped events reach no unanswered watcher.
    const std::size_t after = pending_.size() - first - 1;
    engine::Log::Error("UI events: " + std::to_string(UiEvents::kMaxAnsweredPerFrame) +
                       " answered in this frame, the most one frame answers; \"" + pending_[first] + "\" and the " +
                       std::to_string(after) + " sent after it are dropped (do events send each other without end?)");
}

// Runs each answerer even after one has said yes, so several can respond to the same event.
bool UiEventQueue::AnswerOne(std::string_view event) {
    bool answered = false;
    const auto current = answerers;  // an answer may add or remove answerers
    for (const auto& [id, answerer] : current)
        if (answerer(event)) answered = true;
    return answered;
}

UiEventQueue& Queue() { return engine::World::Current().Get<UiEventQueue>(); }

}  // namespace

void UiEvents::Send(std::string event) {
    // Before the world check, so watchers also hear of events that are then discarded, and before
    // the string is moved away.
    Watchers().sent.Notify(event);
    if (!engine::World::HasCurrent()) {
        engine::Log::Warning("UI event \"" + event + "\" sent with no world running");
        return;
    }
    Queue().Push(std::move(event));
}

void UiEvents::Flush() {
    if (engine::World::HasCurrent()) Queue().Answer();
}

int UiEvents::AddAnswerer(Answerer answerer) {
    UiEventQueue& queue = Queue();
    // Ids start at 1, which leaves 0 free to mean "not registered".
    queue.answerers.emplace_back(++queue.lastAnswererId, std::move(answerer));
    return queue.lastAnswererId;
}

void UiEvents::RemoveAnswerer(int id) {
    if (!engine::World::HasCurrent()) return;
    std::erase_if(Queue().answerers, [id](const auto& entry) { return entry.first == id; });
}

int UiEvents::AddWatcher(std::function<void(std::string_view event)> watcher) {
    return Watchers().sent.Add(std::move(watcher));
}

void UiEvents::RemoveWatcher(int id) { Watchers().sent.Remove(id); }

int UiEvents::AddUnansweredWatcher(std::function<void(std::string_view event)> watcher) {
    return Watchers().unanswered.Add(std::move(watcher));
}

void UiEvents::RemoveUnansweredWatcher(int id) { Watchers().unanswered.Remove(id); }

}  // namespace uifw
