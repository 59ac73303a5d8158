#pragma once

namespace engine {

// Makes the audio components known to content.
void RegisterAudioTypes();

}  // namespace engine
