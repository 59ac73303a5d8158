#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace uifw {

// One way a UI event leads to another: a step of the first calls an operation that sends the
// second. `how` says so, for the message.
struct EventLink {
    std::string from;
    std::string to;
    std::string how;
};
using EventLinks = std::map<std::string, std::vector<EventLink>, std::less<>>;

// Finds events that send each other round and round, which would be answered without end.
class EventCycleSearch {
public:
    explicit EventCycleSearch(const EventLinks& links) : links_(links) {}

    // The links of the first cycle found, in order from where it starts; empty when the events
    // never come round again.
    std::vector<const EventLink*> Find();

private:
    bool Visit(const std::string& event);

    const EventLinks& links_;
    std::set<std::string, std::less<>> onPath_;
    std::set<std::string, std::less<>> done_;
    std::vector<const EventLink*> path_;
};

}  // namespace uifw
