/*
 * Calls AudioControl's PvE entry point from Start and keeps no state.
 */
#include "game/audio/AudioPve.h"

#include "game/audio/AudioControl.h"

void AudioPve::Start() { AudioControl::InToPvERoom(); }
