#include "game/audio/AudioControl.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/inspect/Inspector.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/RunState.h"
#include "engine/system/TraceSink.h"

namespace {

// Must stay longer than kFadeHold: the source is still silent during the hold, and a check in that
// time would start a second fade-in.
constexpr float kCheckInterval = 5;  // seconds of game time between looks at the source
constexpr float kFullVolume = 0.25f;
constexpr float kFadedVolume = 0.1f;
// A fade-in takes about 25 steps from 0 to 0.25, roughly 2.5 s after the hold; a fade-out takes
// about 15 steps down to 0.1.
constexpr float kFadeStep = 0.01f;
constexpr float kFadeStepInterval = 0.1f;
constexpr float kFadeHold = 1;  // before a fade-in starts playing, and before a fade-out lowers
constexpr std::string_view kNoSource = "请拖入音乐组件AudioSources";

// The switches are static and outlive each component, so they must be put back by hand. A new
// static member needs its line here too.
void ResetSwitches() {
    AudioControl::isMain = true;
    AudioControl::isPvp = false;
    AudioControl::isPve = false;
    AudioControl::isCloseAll = false;
    AudioControl::audioSource.Reset();
}

const engine::RunState::Registration audioControlRunState("AudioControl", &ResetSwitches);

void Trace(const std::string& text) { engine::TraceSink::Write("music", text); }

void PlayMusic(engine::AudioSource& source) {
    source.Play();
    // Traced only if the source really plays a clip, so the trace does not report music that did
    // not start.
    if (source.clip && source.isPlaying()) Trace("play " + source.clip->name());
}

// The rooms stop the music at once; what plays next waits for the director's next check.
void StopMusic() {
    engine::AudioSource* source = AudioControl::audioSource.Get();
    if (!source || !source->isPlaying()) return;
    source->Stop();
    Trace("stop");
}

// Sets all three switches together so that at most one is on; isCloseAll is left alone.
void Select(bool main, bool pvp, bool pve) {
    AudioControl::isMain = main;
    AudioControl::isPvp = pvp;
    AudioControl::isPve = pve;
}

}  // namespace

// The rooms ask for the stop as the menu does: with no source there is nothing to stop.
void AudioControl::InToPvERoom() {
    StopMusic();
    Select(false, false, true);
}

void AudioControl::InToPvPRoom() {
    StopMusic();
    Select(false, true, false);
}

void AudioControl::ReturnMainRoom() {
    StopMusic();
    Select(true, false, false);
}

void AudioControl::InToMainRoom() {
    ReturnMainRoom();
    MenuReturnListeners().Notify([](MenuReturnListener& listener) { listener.OnMenuReturn(); });
}

ListenerRegistry<MenuReturnListener>& AudioControl::MenuReturnListeners() {
    static ListenerRegistry<MenuReturnListener> listeners;
    return listeners;
}

// Only leaves a request: the fade itself is started by Update, which belongs to an instance.
void AudioControl::StopAudioAll() {
    Select(false, false, false);
    isCloseAll = true;
}

void AudioControl::Start() {
    time = 0;
    Select(true, false, false);
    audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void AudioControl::Update() {
    if (const std::optional<Playlist> playlist = SelectedPlaylist()) {
        CheckForQuiet(*playlist);
        return;
    }
    if (!isCloseAll) return;
    // Cleared at once so that one request starts one fade. With all switches off, later frames
    // then do nothing.
    isCloseAll = false;
    if (engine::AudioSource* source = audioSource.Get()) {
        PlayMusic(*source);
        StartCoroutine(FadeOut());
    }
}

// The first switch that is on wins, in the order main, PvP, PvE.
std::optional<AudioControl::Playlist> AudioControl::SelectedPlaylist() const {
    if (isMain) return Playlist{"mainBgm", &mainBgm};
    if (isPvp) return Playlist{"pvpBgm", &pvpBgm};
    if (isPve) return Playlist{"pveBgm", &pveBgm};
    return std::nullopt;
}

void AudioControl::CheckForQuiet(const Playlist& playlist) {
    if (engine::Time::time() <= time) return;
    time = engine::Time::time() + kCheckInterval;
    engine::AudioSource* source = audioSource.Get();
    if (!source) {
        engine::Log::Info(kNoSource);
        return;
    }
    if (source->isPlaying()) return;
    const auto& clips = *playlist.clips;
    if (clips.empty()) {
        engine::Log::Warning("AudioControl on \"" + gameObject().Path() + "\": the playlist " + playlist.name +
                             " holds no clip, so it stays silent");
        return;
    }
    source->clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    RequestFadeIn(playlist);
}

// The routine starts with the first request and takes it at once; later ones it takes in the
// frame they are made. A fade lasts 3.5 s at most, so it is waiting again by the next check.
void AudioControl::RequestFadeIn(const Playlist& playlist) {
    fadeInRequest_ = playlist.clips;
    if (!fadingIn_) StartCoroutine(FadeInEachRequest());
}

engine::Routine AudioControl::FadeInEachRequest() {
    // Deactivating the object ends the routine; the next request starts it again.
    struct Running {
        engine::Handle<AudioControl> director;
        ~Running() {
            if (AudioControl* control = director.Get()) control->fadingIn_ = false;
        }
    };
    fadingIn_ = true;
    const Running running{engine::Handle<AudioControl>(this)};
    for (;;) {
        if (!fadeInRequest_) co_await engine::WaitUntil{[this] { return fadeInRequest_ != nullptr; }};
        const std::vector<engine::AudioClipRef>* chosenFrom = std::exchange(fadeInRequest_, nullptr);
        Trace("fade-in");
        audioSource->volume = 0;
        co_await engine::WaitForSeconds{kFadeHold};
        // A room entered during the hold has stopped the music: its clip is not the old playlist's.
        const std::optional<Playlist> selected = SelectedPlaylist();
        if (!audioSource || !selected || selected->clips != chosenFrom) continue;
        PlayMusic(*audioSource);
        while (audioSource && audioSource->volume < kFullVolume) {
            audioSource->volume += kFadeStep;
            co_await engine::WaitForSeconds{kFadeStepInterval};
        }
    }
}

engine::Routine AudioControl::FadeOut() {
    Trace("fade-out");
    audioSource->volume = kFullVolume;
    co_await engine::WaitForSeconds{kFadeHold};
    while (audioSource && audioSource->volume > kFadedVolume) {
        audioSource->volume -= kFadeStep;
        co_await engine::WaitForSeconds{kFadeStepInterval};
    }
    if (!audioSource) co_return;
    // The steps end near 0.1, not at silence; the rest is cut here, and then the source is
    // stopped.
    audioSource->volume = 0;
    StopMusic();
}

void AudioControl::RegisterInspectables() {
    struct Switch {
        const char* name;
        bool* value;
    };
    for (const Switch flag : {Switch{"AudioControl.isMain", &isMain}, Switch{"AudioControl.isPvp", &isPvp},
                              Switch{"AudioControl.isPve", &isPve}, Switch{"AudioControl.isCloseAll", &isCloseAll}}) {
        // Captures the pointer, not the flag's value, so each query reads the current switch. The
        // pointer stays valid because the switches are static.
        engine::Inspector::Register(flag.name, [value = flag.value](engine::Inspector::Indices)
                                                   -> std::optional<engine::InspectValue> { return *value; });
    }
    engine::Inspector::RegisterLookup("Music.volume", [](engine::Inspector::Indices) -> engine::Inspector::Result {
        const engine::AudioSource* source = audioSource.Get();
        if (!source) return {std::nullopt, "there is no music source (no AudioControl has started)"};
        return {source->volume, {}};
    });
}
