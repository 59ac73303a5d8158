#pragma once

#include <iostream>

#include "app/headless/autoplay/AutoplayOptions.h"

// Plays `runs` duels in one room through the real game at the player's skill, on a profile of
// its own in memory, each seeded from the seed, the room and the run. Prints the player's win,
// draw and fail rates and the pace; with a report, writes them as a CSV
//   room,skill,runs,win_rate,draw_rate,fail_rate,mean_player_score,mean_rival_score
// Exit codes as RunAutoplay's.
int PlayDuels(const AutoplayOptions& options, std::ostream& output, std::ostream& errors);
