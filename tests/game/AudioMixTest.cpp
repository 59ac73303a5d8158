/*
 * Checks that AudioMix's volume settings and its ducking switch reach the world's mixer groups
 * without a frame being stepped.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "game/audio/AudioMix.h"
#include "support/game/GameWorldFixture.h"

namespace {

class AudioMixTest : public GameWorldFixture {
protected:
    float Group(const char* name) { return world_->Get<engine::AudioSystem>().GroupVolume(name); }
};

TEST_F(AudioMixTest, SettingsAndDuckingReachTheWorldsGroupsAtOnce) {
    AudioMix::SetMusicVolume(0.5f);
    AudioMix::SetEffectsVolume(0.7f);
    EXPECT_FLOAT_EQ(Group(AudioMix::kMusicGroup), 0.5f);
    EXPECT_FLOAT_EQ(Group(AudioMix::kEffectsGroup), 0.7f);

    AudioMix::SetMusicDucked(true);
    // Ducking scales the chosen volume instead of replacing it, so the 0.5 is there again when it
    // ends.
    EXPECT_FLOAT_EQ(Group(AudioMix::kMusicGroup), 0.5f * AudioMix::kDuckedMusic);
    EXPECT_FLOAT_EQ(Group(AudioMix::kEffectsGroup), 0.7f);  // effects are not ducked

    AudioMix::SetMusicDucked(false);
    EXPECT_FLOAT_EQ(Group(AudioMix::kMusicGroup), 0.5f);
}

}  // namespace
