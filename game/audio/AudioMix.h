#pragma once

namespace engine {
class AudioSystem;
}

// The levels the player hears: the music and effects volumes of the settings, and the music
// ducked while a full-screen ad is up. Kept for the run and applied to the current world's mix
// groups at once.
class AudioMix {
public:
    static constexpr const char* kMusicGroup = "music";
    static constexpr const char* kEffectsGroup = "effects";
    static constexpr float kDuckedMusic = 0.2f;  // of the music volume, while ducked

    // The player's settings, 0..1
    static void SetMusicVolume(float volume);
    static void SetEffectsVolume(float volume);

    // A full-screen ad holds the music down.
    static void SetMusicDucked(bool ducked);
    static bool IsMusicDucked();

    // Puts the levels on `audio`'s groups (the setters do this on the current world).
    static void ApplyTo(engine::AudioSystem& audio);
};
