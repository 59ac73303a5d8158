/*
 * Checks how an audio source keeps its playback position, reports starts and stops to the back
 * end, and works out the volume it is heard at. A back end registered with the world's audio
 * system writes those events to the journal, and the clips are made in memory. Tests move time on
 * in fixed frames and compare the source's time and playing flag with worked-out numbers. Taking
 * the journal also empties it, so each comparison covers just the events since the last one.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/system/Log.h"

namespace enginetest {
namespace {

using engine::AudioClip;
using engine::AudioSource;

// Journals "<object>.Started" and "<object>.Stopped" as the window's back end would hear them.
class RecordingBackend : public engine::AudioBackend {
public:
    void Started(AudioSource& source) override { Journal::Record(source.gameObject().name() + ".Started"); }
    void Stopped(AudioSource& source) override { Journal::Record(source.gameObject().name() + ".Stopped"); }
};

constexpr float kAudioStep = 0.1f;

// Members are built before the constructor body runs, so the back end already exists when it is
// registered.
class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { world.Get<engine::AudioSystem>().SetBackend(&backend); }
    // The world outlives the fixture's members and stops its sources as it goes.
    ~AudioSourceTest() override { world.Get<engine::AudioSystem>().SetBackend(nullptr); }

    // A clip of silence `seconds` long, at 100 samples a second.
    const AudioClip* Clip(float seconds) {
        // The added half rounds to the nearest sample instead of cutting down: 0.25 s gives 25.5
        // and so 25 samples, and 0 s gives none.
        const auto samples = static_cast<std::size_t>(seconds * 100 + 0.5f);
        clips.push_back(std::make_unique<AudioClip>("tone", 100, 1, std::vector<std::int16_t>(samples)));
        return clips.back().get();
    }

    AudioSource& MakeSource(const std::string& name, const AudioClip* clip) {
        auto* source = engine::GameObject::Create(name)->AddComponent<AudioSource>();
        source->clip = engine::AudioClipRef(clip);
        return *source;
    }

    RecordingBackend backend;
    // Owns the clips through pointers, so the addresses Clip has handed out hold when the vector
    // grows.
    std::vector<std::unique_ptr<AudioClip>> clips;
};

TEST_F(AudioSourceTest, PlayRestartsFromTheStartAndStopStops) {
    AudioSource& source = MakeSource("Gun", Clip(1));
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"Gun.Started"}));
    Step(3, kAudioStep);
    EXPECT_NEAR(source.time(), 0.3f, 1e-5f);

    // Playing again without a stop goes back to 0 and journals a second start, with no stop in
    // between.
    source.Play();
    EXPECT_EQ(source.time(), 0);
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"Gun.Started"}));
    Step(2, kAudioStep);
    EXPECT_NEAR(source.time(), 0.2f, 1e-5f);

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    // A second stop does nothing: the journal below holds one entry for the two calls.
    source.Stop();
    Step(2, kAudioStep);
    EXPECT_EQ(source.time(), 0);
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"Gun.Stopped"}));
}

TEST_F(AudioSourceTest, AMixGroupScalesWhatItsSourcesAreHeardAt) {
    AudioSource& effect = MakeSource("Gun", Clip(1));
    AudioSource& music = MakeSource("Music", Clip(1));
    effect.volume = 0.8f;
    music.volume = 0.5f;
    music.mixGroup = "music";
    auto& audio = world.Get<engine::AudioSystem>();
    EXPECT_FLOAT_EQ(music.outputVolume(), 0.5f);  // 1 until set

    audio.SetGroupVolume("music", 0.4f);
    // Volume times group volume: 0.5 * 0.4 = 0.2. The effect is not in this group and keeps its
    // 0.8.
    EXPECT_FLOAT_EQ(music.outputVolume(), 0.2f);
    EXPECT_FLOAT_EQ(effect.outputVolume(), 0.8f);
    // Group volumes are held between 0 and 1: -1 is kept as 0, 2 as 1, and NaN, which compares
    // false with either bound, as 0.
    for (const auto& [set, kept] : {std::pair{-1.0f, 0.0f}, {2.0f, 1.0f}, {std::nanf(""), 0.0f}}) {
        audio.SetGroupVolume("effects", set);
        EXPECT_FLOAT_EQ(audio.GroupVolume("effects"), kept) << set;
    }
}

TEST_F(AudioSourceTest, PlaybackRunsInRealTimeTimesThePitchWhateverTheTimeScale) {
    struct Case {
        float timeScale, pitch;
        float seconds;  // into the clip after four frames of 0.1 s
    };
    // The expected time is 4 frames * 0.1 s * pitch: pitch 2 gives 0.8 s and pitch 0.5 gives 0.2
    // s, even at time scale 0. The 10 s clip is long enough for no case to reach its end.
    for (const Case& c : {Case{1, 1, 0.4f}, Case{0, 1, 0.4f}, Case{0.5f, 1, 0.4f}, Case{1, 2, 0.8f}, Case{0, 0.5f, 0.2f}}) {
        engine::Time::SetTimeScale(c.timeScale);
        AudioSource& source = MakeSource("Gun", Clip(10));
        source.pitch = c.pitch;
        source.Play();
        Step(4, kAudioStep);
        EXPECT_NEAR(source.time(), c.seconds, 1e-5f) << "time scale " << c.timeScale << ", pitch " << c.pitch;
        engine::DestroyImmediate(&source.gameObject());
    }
}

TEST_F(AudioSourceTest, ASourceStopsAtTheEndOfItsClipUnlessItLoops) {
    AudioSource& once = MakeSource("Once", Clip(0.25f));
    AudioSource& looping = MakeSource("Loop", Clip(0.25f));
    looping.loop = true;
    once.Play();
    looping.Play();
    Journal::Take();
    struct Frame {
        float seconds;
        bool oncePlaying;
        float loopTime;
    };
    // Both clips last 0.25 s. The third frame brings the total to 0.3 s, so one source stops and
    // the other wraps to 0.05; the last frame goes from 0.15 to 0.45 and wraps to 0.2.
    const std::vector<Frame> frames = {
        {0.1f, true, 0.1f}, {0.1f, true, 0.2f}, {0.1f, false, 0.05f}, {0.1f, false, 0.15f}, {0.3f, false, 0.2f}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Step(1, frames[i].seconds);
        EXPECT_EQ(once.isPlaying(), frames[i].oncePlaying) << "frame " << i + 1;
        EXPECT_TRUE(looping.isPlaying()) << "frame " << i + 1;
        EXPECT_NEAR(looping.time(), frames[i].loopTime, 1e-5f) << "frame " << i + 1;
    }
    EXPECT_EQ(once.time(), 0);
    // Wrapping round is neither a stop nor a start for the back end, so the looping source leaves
    // no entry.
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"Once.Stopped"}));
}

TEST_F(AudioSourceTest, ASourceWithoutSoundStartsAndStopsAtOnce) {
    AudioSource& silent = MakeSource("Silent", nullptr);
    AudioSource& empty = MakeSource("Empty", Clip(0));
    // Looping does not keep a clip without samples going; the source still stops within the call
    // to Play.
    empty.loop = true;
    silent.Play();
    empty.Play();
    EXPECT_FALSE(silent.isPlaying());
    EXPECT_FALSE(empty.isPlaying());
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"Silent.Started", "Silent.Stopped", "Empty.Started", "Empty.Stopped"}));
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheObjectFirstBecomesActive) {
    engine::GameObject& object = *engine::GameObject::Create("Ambience");
    // Deactivated before the source is added, so that the clip and playOnAwake are set by the time
    // it awakes.
    object.SetActive(false);
    auto* source = object.AddComponent<AudioSource>();
    source->clip = engine::AudioClipRef(Clip(1));
    source->playOnAwake = true;
    Step(1, kAudioStep);
    EXPECT_FALSE(source->isPlaying());
    // Activation itself starts playback; no frame has to run in between.
    object.SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    Step(1, kAudioStep);
    EXPECT_NEAR(source->time(), 0.1f, 1e-5f);
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"Ambience.Started"}));
}

TEST_F(AudioSourceTest, OnlyAnEnabledSourcePlaysAndSwitchingItOffStopsIt) {
    AudioSource& source = MakeSource("Gun", Clip(1));
    source.Play();
    Step(1, kAudioStep);
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(traces.Contains("log", "audio source on \"Untitled/Gun\" is disabled and cannot play"));
    // Now the other way to be unplayable: the component is enabled but its object is inactive.
    source.gameObject().SetActive(false);
    source.SetEnabled(true);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Journal::Take(), (Journal::Entries{"Gun.Started", "Gun.Stopped"}));
}

TEST_F(AudioSourceTest, WithoutABackEndPlaybackIsSilentButKeepsTime) {
    world.Get<engine::AudioSystem>().SetBackend(nullptr);
    // 0.15 s lies between one frame and two, so the source still plays at 0.1 s and has ended at
    // 0.2 s.
    AudioSource& source = MakeSource("Gun", Clip(0.15f));
    source.Play();
    Step(1, kAudioStep);
    EXPECT_TRUE(source.isPlaying());
    Step(1, kAudioStep);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Journal::Take(), Journal::Entries{});
}

}  // namespace
}  // namespace enginetest
