#pragma once

#include <iostream>

#include "app/headless/autoplay/AutoplayOptions.h"

// Plays `runs` duels in one room through the real game at the player's skill, on a profile of
// its own in memory, each seeded from the seed, the room and the run; the player owns the rifle
// and the scopes given and equips the scope the gear policy picks for the room. Prints the
// player's win, draw and fail rates, what a duel earns, and the pace; with a report, writes the
// room's row (DuelReport) and its picture. Exit codes as RunAutoplay's.
int PlayDuels(const AutoplayOptions& options, std::ostream& output, std::ostream& errors);
