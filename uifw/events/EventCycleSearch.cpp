/*
 * Searches the event links depth first: Find starts from events not yet settled, and Visit follows
 * their links, recording the way in path_.
 */
#include "uifw/events/EventCycleSearch.h"

#include <algorithm>

namespace uifw {

std::vector<const EventLink*> EventCycleSearch::Find() {
    for (const auto& [event, unused] : links_)
        if (!done_.contains(event) && Visit(event)) return path_;
    return {};
}

bool EventCycleSearch::Visit(const std::string& event) {
    onPath_.insert(event);
    if (const auto found = links_.find(event); found != links_.end())
        for (const EventLink& link : found->second) {
            path_.push_back(&link);
            if (onPath_.contains(link.to)) {
                // The cycle is the part of the path from where it started.
                const auto start = std::find_if(path_.begin(), path_.end(),
                                                [&link](const EventLink* step) { return step->from == link.to; });
                // With links a to b, b to c and c to b, the link from a is dropped and the two
                // between b and c remain.
                path_.erase(path_.begin(), start);
                return true;
            }
            if (!done_.contains(link.to) && Visit(link.to)) return true;
            path_.pop_back();
        }
    onPath_.erase(event);
    // No cycle can be reached from this event, so later visits skip it, however many links lead
    // here.
    done_.insert(event);
    return false;
}

}  // namespace uifw
