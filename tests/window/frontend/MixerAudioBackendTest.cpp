/*
 * Runs the audio backend against a real SDL mixer and reads the mixer's channels to see what the
 * backend did. A source is reported with Started or Stopped, while Update carries later volume
 * changes and silences sources that no longer exist. The fixture opens the audio subsystem, then
 * the backend, and closes them in reverse order.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/MixerAudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// SDL's silent audio driver: the mixer runs for real without a sound card.
class MixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver name when audio is initialised, so this has to come first; the last
        // argument replaces a value already set.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        std::string error;
        backend = MixerAudioBackend::Open(error);
        ASSERT_TRUE(backend) << error;
    }
    void TearDown() override {
        // The backend goes first, while the audio subsystem it was opened on is still up.
        backend.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    engine::AudioSource* MakeSource(const char* name, float volume = 1) {
        auto* source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
        source->clip = engine::AudioClipRef(&clip);
        source->volume = volume;
        return source;
    }
    static bool Playing(int channel) { return Mix_Playing(channel) != 0; }
    static int ChannelPlaying() {
        // Passing -1 asks for the channel count without changing it. The lowest playing channel is
        // returned, so the answer identifies a source only when nothing else plays.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
            if (Playing(channel)) return channel;
        return -1;
    }

    engine::World world;
    // 44100 mono samples at 22050 a second, long enough to be still playing when a test counts
    // channels.
    engine::AudioClip clip{"tone", 22050, 1, std::vector<std::int16_t>(22050 * 2, 1000)};  // two seconds
    std::unique_ptr<MixerAudioBackend> backend;
};

TEST_F(MixerAudioBackendTest, EachSourceHasAChannelOfItsOwnAndARestartKeepsIt) {
    engine::AudioSource* shot = MakeSource("Shot");
    engine::AudioSource* aim = MakeSource("Aim");
    backend->Started(*shot);
    const int shotChannel = ChannelPlaying();
    ASSERT_GE(shotChannel, 0);
    backend->Started(*aim);
    backend->Started(*shot);  // a restart
    int playing = 0;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) playing += Playing(channel);
    EXPECT_EQ(playing, 2) << "the restart plays on the shot's own channel, not a third";
    EXPECT_TRUE(Playing(shotChannel));

    backend->Stopped(*shot);
    EXPECT_FALSE(Playing(shotChannel));
    // Counted afresh after the stop: two were playing, so one must remain.
    EXPECT_EQ(playing - 1, [] {
        int still = 0;
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) still += Playing(channel);
        return still;
    }()) << "stopping one leaves the other playing";
}

TEST_F(MixerAudioBackendTest, VolumesFollowTheirSourcesAndAGoneSourceFallsSilent) {
    engine::AudioSource* source = MakeSource("Shot", 0.5f);
    backend->Started(*source);
    const int channel = ChannelPlaying();
    ASSERT_GE(channel, 0);
    // A volume of -1 is a query. The mixer's full volume is 128, so 0.5 reads back as 64 and 0.25
    // as 32.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    source->volume = 0.25f;
    backend->Update();
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
    source->volume = 7;
    backend->Update();
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME) << "held to full volume";

    // The test makes no Stopped call: after the object is destroyed, one Update must be enough to
    // leave the channel silent. The source pointer must not be used after this line.
    world.DestroyImmediate(source->gameObject());
    backend->Update();
    EXPECT_FALSE(Playing(channel));
}

TEST_F(MixerAudioBackendTest, ManySourcesGetMoreChannelsAndSilentOnesNone) {
    std::vector<engine::AudioSource*> sources;
    // Forty is well past the 8 channels SDL_mixer allocates by default.
    for (int i = 0; i < 40; ++i) sources.push_back(MakeSource("Crowd"));
    for (engine::AudioSource* source : sources) backend->Started(*source);
    EXPECT_GE(backend->channelCount(), 40);
    int playing = 0;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) playing += Playing(channel);
    EXPECT_EQ(playing, 40);

    engine::AudioSource* mute = MakeSource("Mute");
    mute->clip = engine::AudioClipRef();
    backend->Started(*mute);
    engine::AudioSource* still = MakeSource("Still");
    still->pitch = 0;
    backend->Started(*still);
    // The forty tones are still playing, so a count above 40 would mean that one of the two silent
    // sources took a channel.
    int after = 0;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) after += Playing(channel);
    EXPECT_EQ(after, 40) << "no clip or no pitch: nothing plays";
}

}  // namespace
