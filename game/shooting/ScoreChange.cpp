/*
 * Filters out repeated scores; a first 0 is silent too, since m_scoreA starts at 0.
 */
#include "game/shooting/ScoreChange.h"

void ScoreChange::ScoreNum(int num) {
    if (num == m_scoreA) return;
    m_scoreA = num;
    scoreChange.Notify(num);
}
