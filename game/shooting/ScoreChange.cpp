#include "game/shooting/ScoreChange.h"

#include <algorithm>

int ScoreChange::Subscribe(Change handler) {
    scoreChange.push_back({m_nextId, std::move(handler)});
    return m_nextId++;
}

void ScoreChange::Unsubscribe(int id) {
    std::erase_if(scoreChange, [id](const Subscription& s) { return s.id == id; });
}

void ScoreChange::ScoreNum(int num) {
    if (num == m_scoreA) return;
    m_scoreA = num;
    // A handler may unsubscribe while it runs; the ones subscribed now are all told.
    const std::vector<Subscription> told = scoreChange;
    for (const Subscription& subscription : told) subscription.handler(num);
}
