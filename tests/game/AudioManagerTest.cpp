/*
 * Checks that a sound player gives its records audio sources of their own and plays or stops them
 * by name. MakePlayer builds the player from plain records and clears the traces; the tests then
 * call Play, Stop or the static PlayIfPresent and look at which sources are playing and at the
 * "sound" and "log" traces. As the clips last a second, a source started in a test is still
 * playing when it is looked at, provided that few frames are stepped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "game/audio/AudioManager.h"
#include "support/game/GameWorldFixture.h"

namespace {

// A player whose records each have their own one-second clip, so it shows which record played.
class AudioManagerTest : public GameWorldFixture {
protected:
    struct Record {
        std::string name;
        float volume = 0.75f;
        float pitch = 1;
        bool loop = false;
        int priority = 128;
    };

    // The records are filled in while the object is inactive, because the sources are set up from
    // them when it becomes active. Clearing the traces last keeps anything recorded during the
    // setup out of the tests' counts.
    AudioManager& MakePlayer(const std::vector<Record>& records) {
        engine::GameObject* object = engine::GameObject::Create("Audio");
        object->SetActive(false);
        auto* player = object->AddComponent<AudioManager>();
        for (const Record& record : records) {
            // 100 samples at 100 a second make the one-second clip. clips_ owns it, and the record
            // refers to it by pointer.
            clips_.push_back(std::make_unique<engine::AudioClip>(record.name, 100, 1, std::vector<std::int16_t>(100)));
            Sound sound;
            sound.clip = engine::AudioClipRef(clips_.back().get());
            sound.name = record.name;
            sound.volume = record.volume;
            sound.pitch = record.pitch;
            sound.loop = record.loop;
            sound.priority = record.priority;
            player->sounds.push_back(sound);
        }
        object->SetActive(true);
        traces_.Clear();
        return *player;
    }

    // Lists the playing sources in the order of the records. The handle is tested first, as a
    // record may have no live source.
    static std::vector<const engine::AudioSource*> Playing(const AudioManager& player) {
        std::vector<const engine::AudioSource*> playing;
        for (const Sound& sound : player.sounds)
            if (sound.source && sound.source->isPlaying()) playing.push_back(sound.source.Get());
        return playing;
    }

    std::vector<std::unique_ptr<engine::AudioClip>> clips_;
};

TEST_F(AudioManagerTest, EachRecordGetsItsOwnSourceSetUpFromIt) {
    // The two records differ in every field, so a value taken from the wrong record or left at its
    // default shows up.
    AudioManager& player = MakePlayer({{"0Gun", 0.5f, 1.2f, true, 10}, {"10point", 0.9f, 0.8f, false, 200}});
    std::vector<engine::AudioSource*> sources;
    for (const auto& component : player.gameObject().components())
        if (auto* source = dynamic_cast<engine::AudioSource*>(component.get())) sources.push_back(source);
    ASSERT_EQ(sources.size(), 2u);
    // Pairing by index also demands that the sources were added in the order of the records.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const Sound& sound = player.sounds[i];
        EXPECT_EQ(sound.source.Get(), sources[i]);
        EXPECT_EQ(sources[i]->clip, sound.clip);
        EXPECT_EQ(sources[i]->volume, sound.volume);
        EXPECT_EQ(sources[i]->pitch, sound.pitch);
        EXPECT_EQ(sources[i]->loop, sound.loop);
        EXPECT_EQ(sources[i]->priority, sound.priority);
        EXPECT_FALSE(sources[i]->isPlaying());
    }
}

TEST_F(AudioManagerTest, PlayTakesTheFirstRecordWhoseNameMatchesExactly) {
    struct Case {
        const char* asked;
        std::size_t record;
    };
    // "Twice" is held by records 2 and 3, and the earlier one has to play.
    const Case cases[] = {{"10point", 1}, {"1point", 0}, {"Twice", 2}};
    for (const Case& c : cases) {
        AudioManager& player = MakePlayer({{"1point"}, {"10point"}, {"Twice"}, {"Twice"}});
        player.Play(c.asked);
        EXPECT_EQ(Playing(player), std::vector<const engine::AudioSource*>{player.sounds[c.record].source.Get()})
            << c.asked;
        EXPECT_EQ(traces_.Records("sound"), std::vector<std::string>{c.asked});
        // Removes the player before the next round builds its own, so that one player exists at a
        // time.
        engine::DestroyImmediate(&player.gameObject());
    }
}

TEST_F(AudioManagerTest, AnUnknownNameOnlyLeavesALogLine) {
    // Covers a player with no records at all and one whose single record has another name.
    for (const auto& records : {std::vector<Record>{}, std::vector<Record>{{"1point"}}}) {
        traces_.Clear();
        AudioManager& player = MakePlayer(records);
        player.Play("10point");
        player.Stop("10point");
        EXPECT_TRUE(Playing(player).empty());
        EXPECT_TRUE(traces_.Records("sound").empty());
        // One line for Play and one for Stop.
        EXPECT_EQ(traces_.Count("log"), 2u);
        EXPECT_TRUE(traces_.Contains("log", "未找到音乐"));
        engine::DestroyImmediate(&player.gameObject());
    }
}

TEST_F(AudioManagerTest, PlayingAgainRestartsTheOneSourceAndStopStopsIt) {
    AudioManager& player = MakePlayer({{"GetDiamond"}});
    const engine::AudioSource& source = *player.sounds[0].source;
    player.Play("GetDiamond");
    // About half a second, so the clip is well under way but has not reached its end at one
    // second.
    Frames(30);
    EXPECT_GT(source.time(), 0.4f);
    player.Play("GetDiamond");
    // No frame has passed since the second Play, so the position is exactly 0 and not merely
    // small.
    EXPECT_EQ(source.time(), 0);
    EXPECT_EQ(Playing(player).size(), 1u);
    player.Stop("GetDiamond");
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioManagerTest, CallersReachThePlayerOfTheLoadedScenesOrPlayNothing) {
    AudioManager::PlayIfPresent("5point");  // no player: nothing happens
    AudioManager& player = MakePlayer({{"5point"}});
    AudioManager::PlayIfPresent("5point");
    EXPECT_EQ(Playing(player).size(), 1u);
    EXPECT_EQ(traces_.Records("sound"), std::vector<std::string>{"5point"});
}

// The menu has a player for its screens and a mode's scene one for its shots: a name is played by
// the first player, in load order, that holds it; one that none holds is told of once.
TEST_F(AudioManagerTest, CallersReachTheFirstPlayerThatHoldsTheName) {
    AudioManager& menu = MakePlayer({{"Click"}, {"5point"}});
    AudioManager& mode = MakePlayer({{"5point"}, {"0Gun"}});
    AudioManager::PlayIfPresent("0Gun");
    EXPECT_TRUE(Playing(menu).empty());
    // "0Gun" is missing from the menu's player, so the search goes on to the next one.
    EXPECT_EQ(Playing(mode).size(), 1u);
    AudioManager::PlayIfPresent("5point");
    EXPECT_EQ(Playing(menu).size(), 1u);
    // The one source counted here is still the "0Gun" from before, as no frame has been stepped
    // since.
    EXPECT_EQ(Playing(mode).size(), 1u) << "the name is played once, by the first player that holds it";
    AudioManager::PlayIfPresent("9point");
    // Two players lack the name, yet there is one line: the miss is reported for the whole search
    // and not for each player.
    EXPECT_EQ(traces_.Count("log"), 1u);
    EXPECT_EQ(traces_.Records("sound"), (std::vector<std::string>{"0Gun", "5point"}));
}

TEST_F(AudioManagerTest, ASourceRemovedBehindThePlayersBackIsSkipped) {
    AudioManager& player = MakePlayer({{"0Gun"}});
    // The record stays in the list with a handle to a destroyed source, so the lookup by name
    // succeeds and Play must test the handle before using it.
    world_->DestroyImmediate(*player.sounds[0].source);
    player.Play("0Gun");
    EXPECT_TRUE(traces_.Contains("log", "the audio source of sound \"0Gun\" is gone"));
    EXPECT_TRUE(traces_.Records("sound").empty());
}

}  // namespace
