#pragma once

#include <functional>
#include <vector>

// Tells its handlers when a score value changes; the same value twice in a row tells nothing.
class ScoreChange {
public:
    using Change = std::function<void(int)>;

    // Handlers, called with the new value. Unsubscribing takes out the handler of that id.
    int Subscribe(Change handler);
    void Unsubscribe(int id);

    void ScoreNum(int num);

private:
    struct Subscription {
        int id;
        Change handler;
    };
    std::vector<Subscription> scoreChange;
    int m_nextId = 1;
    int m_scoreA = 0;
};
