#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/audio/MenuReturnListener.h"
#include "game/util/ListenerRegistry.h"

// The background music director of the menu scene. Static switches pick the playlist; at most
// every 5 s the director looks whether its source has gone quiet and then fades in a random
// clip of the selected playlist. All switches off means silence, and `isCloseAll` asks for the
// music to fade out. Each clip started, fade begun and stop goes to the trace sink as "music".
class AudioControl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AudioControl";
    static void Describe(engine::FieldSet<AudioControl>& fields) {
        fields.Field("time", &AudioControl::time)
            .Field("mainBgm", &AudioControl::mainBgm)
            .Field("pvpBgm", &AudioControl::pvpBgm)
            .Field("pveBgm", &AudioControl::pveBgm)
            .Method("InToMainRoom", &AudioControl::CallInToMainRoom);
    }

    // Selecting the music (for the mode scenes, the match manager and the menu)
    static void InToPvERoom();
    static void InToPvPRoom();
    static void ReturnMainRoom();
    static void InToMainRoom();
    static void StopAudioAll();
    // Who is told of each InToMainRoom; each listener removes itself before it goes.
    static ListenerRegistry<MenuReturnListener>& MenuReturnListeners();

    static void RegisterInspectables();

    // The playlist switches and the music source, kept for the run
    static inline bool isMain = true;
    static inline bool isPvp = false;
    static inline bool isPve = false;
    static inline bool isCloseAll = false;
    static inline engine::Handle<engine::AudioSource> audioSource;

    float time = 0;  // game time of the next check
    std::vector<engine::AudioClipRef> mainBgm;
    std::vector<engine::AudioClipRef> pvpBgm;
    std::vector<engine::AudioClipRef> pveBgm;

protected:
    void Start() override;
    void Update() override;

private:
    void CallInToMainRoom() { InToMainRoom(); }  // for the navigation graph's returns to the menu
    struct Playlist {
        const char* name;
        const std::vector<engine::AudioClipRef>* clips;
    };
    std::optional<Playlist> SelectedPlaylist() const;
    void CheckForQuiet(const Playlist& playlist);
    void RequestFadeIn(const Playlist& playlist);
    engine::Routine FadeInEachRequest();
    engine::Routine FadeOut();

    // One routine fades in every clip the checks ask for, so a steady menu allocates nothing.
    const std::vector<engine::AudioClipRef>* fadeInRequest_ = nullptr;
    bool fadingIn_ = false;  // the routine is running
};
