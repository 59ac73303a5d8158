#pragma once

#include "uifw/WatcherList.h"

// Tells its handlers when a score value changes; the same value twice in a row tells nothing.
class ScoreChange {
public:
    using Change = uifw::WatcherList<int>::Watcher;

    // Handlers, called with the new value. Unsubscribing takes out the handler of that id; a
    // handler may unsubscribe while it runs, and the ones subscribed then are all told.
    int Subscribe(Change handler) { return scoreChange.Add(std::move(handler)); }
    void Unsubscribe(int id) { scoreChange.Remove(id); }

    void ScoreNum(int num);

private:
    uifw::WatcherList<int> scoreChange;
    int m_scoreA = 0;
};
