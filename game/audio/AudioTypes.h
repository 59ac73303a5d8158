#pragma once

// Makes the named sound player and the sound hook of animation states known to content.
void RegisterAudioTypes();
