/*
 * Calls AudioControl's PvP entry point from Start and keeps no state.
 */
#include "game/audio/AudioPvp.h"

#include "game/audio/AudioControl.h"

void AudioPvp::Start() { AudioControl::InToPvPRoom(); }
