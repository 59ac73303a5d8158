/*
 * Passes button presses straight to Tracking::Track and keeps no state, so repeated presses send
 * repeated events.
 */
#include "game/services/TorvoTracking.h"

#include "game/services/Tracking.h"

void TorvoTracking::OpenPvp() { Tracking::Tracking::Track("OpenPvp", ""); }
void TorvoTracking::OpenPve() { Tracking::Tracking::Track("OpenPve", ""); }
void TorvoTracking::OpenSpin() { Tracking::Tracking::Track("OpenSpin", ""); }
