#pragma once

#include <iostream>

#include "app/headless/autoplay/AutoplayOptions.h"

// Runs the autoplay: plays the campaign's levels through the real game and writes the report,
// merges reports, plays duels (DuelAutoplay.h) or a career (CareerAutoplay.h). The campaign is
// played on a profile of its own in memory and a data directory of its own, so a player's stored
// progress and battle history are never touched; every level in the range is
// unlocked through its record first. Each attempt seeds the shared generator from the seed, the
// level and the run, so the same options give the same report.
//
// Exit codes (AutoplayExit): 0 the report is written; 1 the game did not get through an attempt
// (the level, run and reason are printed); 2 the report cannot be written, a level range outside
// the campaign, or a report to merge that cannot be read; 3 the game cannot start.
int RunAutoplay(const AutoplayOptions& options, std::ostream& output = std::cout, std::ostream& errors = std::cerr);
