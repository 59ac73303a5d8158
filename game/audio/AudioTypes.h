#pragma once

// Makes the named sound player, the sound hook of animation states and the music director with
// the mode scenes' music markers known to content.
void RegisterAudioTypes();
