/*
 * Steps the game clock frame by frame and checks when the music director picks, plays, fades and
 * stops a clip. The tests read the outcome from the static switches and source of AudioControl and
 * from the "music" records in traces_. One schedule underlies the expected times: a check every
 * five seconds picks a clip if a playlist is selected and none is playing, the clip waits a second
 * in silence, then rises to volume 0.25 in about 2.5 s. The mode tests load small scene files
 * written by their fixture, so that a match manager and a duel marker work the same switches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/inspect/Inspector.h"
#include "engine/system/AppPaths.h"
#include "game/audio/AudioControl.h"
#include "support/game/GameWorldFixture.h"

namespace {

// A music director on an object of its own, with two clips of a chosen length in each playlist
// ("main A", "main B", "pvp A", ...), and the clock to watch it by.
class AudioControlTest : public GameWorldFixture {
protected:
    // The object stays inactive until the source and all three playlists are in place, so the
    // director first becomes active fully set up. Without a source the playlists are still filled,
    // which lets a test tell a missing source from a missing clip.
    AudioControl& MakeDirector(float clipSeconds, bool withSource = true) {
        engine::GameObject* object = engine::GameObject::Create("Music");
        object->SetActive(false);
        if (withSource) object->AddComponent<engine::AudioSource>()->mixGroup = "music";
        auto* director = object->AddComponent<AudioControl>();
        director->mainBgm = {Clip("main A", clipSeconds), Clip("main B", clipSeconds)};
        director->pvpBgm = {Clip("pvp A", clipSeconds), Clip("pvp B", clipSeconds)};
        director->pveBgm = {Clip("pve A", clipSeconds), Clip("pve B", clipSeconds)};
        object->SetActive(true);
        return *director;
    }

    // Dereferences the static source unchecked, so it needs a director made with a source. Playing
    // tests the pointer first and can be polled without one.
    static engine::AudioSource& Source() { return *AudioControl::audioSource; }
    static bool Playing() { return AudioControl::audioSource && Source().isPlaying(); }
    static std::string ClipName() { return Source().clip ? Source().clip->name() : ""; }

    // Steps frames until `holds`, at most `limit` seconds; the seconds it took.
    double SecondsUntil(const std::function<bool()>& holds, double limit) {
        // The condition is tested before the first frame, so one that already holds gives 0.
        const double from = engine::Time::timeAsDouble();
        while (!holds()) {
            // The limit is looked at before a frame is stepped, so the wait may overrun it by a
            // frame. A timeout is a non-fatal failure: the test goes on and its later expectations
            // still report.
            if (engine::Time::timeAsDouble() - from > limit) {
                ADD_FAILURE() << "did not happen within " << limit << " s";
                break;
            }
            Frames(1);
        }
        return engine::Time::timeAsDouble() - from;
    }
    // The added 0.5 rounds to the nearest whole frame; a quotient such as 719.9999 would otherwise
    // be cut to 719.
    void WaitSeconds(double seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

    // Music at its full volume, as a while after a playlist is selected.
    void PlayToFullVolume() {
        // At worst the next check is 5 s away and the silent wait adds 1 s, so 6.1 leaves a little
        // room for frame steps.
        SecondsUntil(Playing, 6.1);
        SecondsUntil([] { return Source().volume >= 0.25f; }, 3);
    }

private:
    // Makes a silent mono clip, its samples all zero. The low rate keeps it small: 60 s at 100
    // samples a second is 6000 samples.
    engine::AudioClipRef Clip(const std::string& name, float seconds) {
        constexpr int kRate = 100;
        clips_.push_back(std::make_unique<engine::AudioClip>(
            name, kRate, 1, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate))));
        // The reference is built from a raw pointer, so the clip must stay at its address. The
        // unique_ptr sees to that when clips_ grows and moves its elements.
        return engine::AudioClipRef(clips_.back().get());
    }

    std::vector<std::unique_ptr<engine::AudioClip>> clips_;
};

TEST_F(AudioControlTest, TheMenuPlaylistFadesInASecondAfterTheFirstCheck) {
    AudioControl::InToPvPRoom();  // left over from before the director: it starts on the menu's
    MakeDirector(60);
    Frames(1);  // Start and the first check
    EXPECT_TRUE(AudioControl::isMain);
    EXPECT_FALSE(AudioControl::isPvp);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Source().volume, 0);
    // The fade-in is recorded when the clip is chosen, a second before the "play" record, so it
    // stands alone here.
    ASSERT_EQ(traces_.Records("music"), std::vector<std::string>{"fade-in"});
    // Either clip of the playlist may be picked, so the name is kept and the later "play" record
    // is compared with it.
    const std::string chosen = ClipName();
    EXPECT_TRUE(chosen == "main A" || chosen == "main B") << chosen;

    EXPECT_NEAR(SecondsUntil(Playing, 2), 1, 2 * kFrameSeconds);
    EXPECT_EQ(traces_.Records("music").back(), "play " + chosen);
    EXPECT_NEAR(SecondsUntil([] { return Source().volume >= 0.25f; }, 4), 2.5, 0.15);
    WaitSeconds(1);
    EXPECT_NEAR(Source().volume, 0.25f, 0.011f);  // and stays there
}

TEST_F(AudioControlTest, AClipThatEndsASecondAfterACheckIsReplacedAboutFourSecondsLater) {
    // With the first check at 0 s, the clip plays from 1 s to 6 s. The check at 5 s finds it still
    // playing, and the one at 10 s replaces it, 4 s after its end.
    MakeDirector(5);  // starts a second after the first check, so it ends a second after the second
    SecondsUntil(Playing, 2);
    SecondsUntil([] { return !Playing(); }, 6);
    // Drops the records of the first clip, so that the next "music" record marks the moment of the
    // replacement.
    traces_.Clear();
    EXPECT_NEAR(SecondsUntil([this] { return traces_.Count("music") > 0; }, 6), 4, 0.1);
    EXPECT_EQ(traces_.Records("music"), std::vector<std::string>{"fade-in"});
    EXPECT_NEAR(SecondsUntil(Playing, 2), 1, 2 * kFrameSeconds);
}

TEST_F(AudioControlTest, StopAudioAllHoldsTheRestartedClipThenFadesItOutAndKeepsQuiet) {
    MakeDirector(60);
    PlayToFullVolume();
    const std::string clip = ClipName();
    // Moves the clip well past its beginning; otherwise a position near zero after the stop would
    // not prove a restart.
    WaitSeconds(2);
    traces_.Clear();

    // The call raises a switch and the next frame acts on it, which is why isCloseAll is true
    // before Frames(1) and false after it.
    AudioControl::StopAudioAll();
    EXPECT_TRUE(AudioControl::isCloseAll);
    Frames(1);
    EXPECT_FALSE(AudioControl::isCloseAll);
    EXPECT_TRUE(Playing());
    EXPECT_LE(Source().time(), 2 * kFrameSeconds);  // restarted
    EXPECT_EQ(traces_.Records("music"), (std::vector<std::string>{"play " + clip, "fade-out"}));

    // The volume over the fade: held at 0.25 for a second, then never rising, down to about 0.1.
    const double from = engine::Time::timeAsDouble();
    float last = Source().volume;
    float lowest = last;
    // The 4 s bound ends the loop even if the clip keeps playing; the expectation on the elapsed
    // time then fails.
    while (Playing() && engine::Time::timeAsDouble() - from < 4) {
        const double elapsed = engine::Time::timeAsDouble() - from;
        // The two frames taken off the second allow for the frame in which the fade began.
        if (elapsed < 1 - 2 * kFrameSeconds) {
            EXPECT_EQ(Source().volume, 0.25f) << "at " << elapsed << " s";
        }
        EXPECT_LE(Source().volume, last) << "at " << elapsed << " s";
        last = Source().volume;
        lowest = std::min(lowest, last);
        Frames(1);
    }
    // One second of hold, then 0.25 down to 0.1 at 0.1 a second makes 1 + 1.5 = 2.5 s. The fade-in
    // has the same slope: 0.25 in 2.5 s.
    EXPECT_NEAR(engine::Time::timeAsDouble() - from, 2.5, 0.15);
    EXPECT_NEAR(lowest, 0.1f, 0.011f);
    EXPECT_FALSE(Playing());
    // The last volume heard is about 0.1; the drop to 0 comes with the stop, so the next clip can
    // start from silence.
    EXPECT_EQ(Source().volume, 0);
    EXPECT_EQ(traces_.Records("music").back(), "stop");

    // Nothing selected: no check picks a clip, however long.
    WaitSeconds(12);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(traces_.Records("music").back(), "stop");

    // Selecting a playlist again is enough to end the quiet: the next check, at most 5 s away,
    // picks a clip.
    AudioControl::ReturnMainRoom();
    EXPECT_LE(SecondsUntil(Playing, 6.1), 6 + 2 * kFrameSeconds);
}

// From one playlist to another: the clip stops at once, and a clip of the new playlist starts
// silently within 5 + 1 s and fades in.
struct SwitchCase {
    const char* name;
    void (*before)();  // the playlist playing at the switch (none: the menu's)
    void (*to)();
    const char* prefix;  // of the new playlist's clips
};
// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class AudioControlSwitchTest : public AudioControlTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioControlSwitchTest, TheOldClipStopsAtOnceAndANewOneFadesInWithinSixSeconds) {
    MakeDirector(60);
    if (GetParam().before) GetParam().before();
    PlayToFullVolume();
    traces_.Clear();

    GetParam().to();
    // No frame is stepped between the switch and this line, so the stop has to happen inside the
    // call itself.
    EXPECT_FALSE(Playing());
    EXPECT_EQ(traces_.Records("music"), std::vector<std::string>{"stop"});

    EXPECT_LE(SecondsUntil(Playing, 6.1), 6 + 2 * kFrameSeconds);
    // Looked at in the frame where playing is first seen, when the volume may have risen by a
    // small step at most.
    EXPECT_LE(Source().volume, 0.011f);
    // rfind with position 0 matches at the start of the string or not at all, so a result of 0
    // means the name begins with the prefix.
    EXPECT_EQ(ClipName().rfind(GetParam().prefix, 0), 0u) << ClipName();
    EXPECT_NEAR(SecondsUntil([] { return Source().volume >= 0.25f; }, 4), 2.5, 0.15);
}

// The menu is reached by both of its calls, ReturnMainRoom and InToMainRoom. The case names become
// part of the test names, so they hold no spaces.
INSTANTIATE_TEST_SUITE_P(Playlists, AudioControlSwitchTest,
                         ::testing::Values(SwitchCase{"MenuToDuel", nullptr, &AudioControl::InToPvPRoom, "pvp "},
                                           SwitchCase{"MenuToCampaign", nullptr, &AudioControl::InToPvERoom, "pve "},
                                           SwitchCase{"CampaignToMenu", &AudioControl::InToPvERoom,
                                                      &AudioControl::ReturnMainRoom, "main "},
                                           SwitchCase{"DuelToMenuByButton", &AudioControl::InToPvPRoom,
                                                      &AudioControl::InToMainRoom, "main "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioControlTest, ARoomEnteredWhileAClipWaitsToFadeInKeepsTheOldPlaylistsClipSilent) {
    MakeDirector(60);
    Frames(1);  // the menu clip is chosen and waits a second
    AudioControl::InToPvPRoom();
    traces_.Clear();
    SecondsUntil(Playing, 6.1);
    EXPECT_EQ(ClipName().rfind("pvp ", 0), 0u) << ClipName();
    // The menu clip has no "play" record: the switch ended its wait, and the next check began a
    // new fade with a clip of the duel playlist.
    EXPECT_EQ(traces_.Records("music"), (std::vector<std::string>{"fade-in", "play " + ClipName()}));
}

TEST_F(AudioControlTest, ADirectorDeactivatedWhileAClipWaitsFadesTheNextOneInOnceActiveAgain) {
    AudioControl& director = MakeDirector(60);
    Frames(1);  // the menu clip is chosen and waits a second
    director.gameObject().SetActive(false);  // which ends its fade
    director.gameObject().SetActive(true);
    // Cleared after the reactivation, so the two records expected below belong to a fade begun
    // since then and not to the one that was cut off.
    traces_.Clear();
    SecondsUntil(Playing, 6.1);
    EXPECT_EQ(traces_.Records("music"), (std::vector<std::string>{"fade-in", "play " + ClipName()}));
}

TEST_F(AudioControlTest, WithoutASourceItSaysSoEveryFiveSecondsAndEveryOperationStillSelects) {
    MakeDirector(60, false);
    WaitSeconds(12);
    const std::string line = "[info] 请拖入音乐组件AudioSources";
    const std::vector<std::string> log = traces_.Records("log");
    // Checks at 0, 5 and 10 s fall within the 12 s, hence three lines. The comparison is with the
    // whole record, level included.
    EXPECT_EQ(std::count(log.begin(), log.end(), line), 3);
    EXPECT_FALSE(engine::Inspector::Get("Music.volume").value.has_value());

    AudioControl::InToPvERoom();
    EXPECT_TRUE(AudioControl::isPve);
    AudioControl::InToPvPRoom();
    EXPECT_TRUE(AudioControl::isPvp);
    EXPECT_FALSE(AudioControl::isPve);
    AudioControl::StopAudioAll();
    Frames(1);  // the fade-out is asked for, and there is nothing to fade
    // The request is used up even with no source to fade, so it does not linger until one appears.
    EXPECT_FALSE(AudioControl::isCloseAll);
    AudioControl::ReturnMainRoom();
    EXPECT_TRUE(AudioControl::isMain);
    EXPECT_EQ(traces_.Count("music"), 0u);
}

TEST_F(AudioControlTest, AnEmptySelectedPlaylistIsNamedInTheLogAndStaysSilent) {
    AudioControl& director = MakeDirector(60);
    director.pveBgm.clear();
    Frames(1);
    AudioControl::InToPvERoom();
    traces_.Clear();
    // Seven seconds are longer than the interval between checks, so at least one check meets the
    // empty playlist.
    WaitSeconds(7);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(traces_.Count("music"), 0u);
    // Matches the end of the object's path and the name of the playlist field, which is what tells
    // a scene's author where to look.
    EXPECT_TRUE(traces_.Contains("log", "/Music\": the playlist pveBgm holds no clip"));
}

TEST_F(AudioControlTest, TheSwitchesAndTheMusicVolumeAreReadableByName) {
    MakeDirector(60);
    PlayToFullVolume();
    AudioControl::InToPvPRoom();
    EXPECT_EQ(engine::Inspector::Get("AudioControl.isMain").value, engine::InspectValue(false));
    EXPECT_EQ(engine::Inspector::Get("AudioControl.isPvp").value, engine::InspectValue(true));
    EXPECT_EQ(engine::Inspector::Get("AudioControl.isPve").value, engine::InspectValue(false));
    EXPECT_EQ(engine::Inspector::Get("AudioControl.isCloseAll").value, engine::InspectValue(false));
    EXPECT_EQ(engine::Inspector::Get("Music.volume").value, engine::InspectValue(Source().volume));
    // A non-empty answer from Set means that the write was refused: the switches can be read by
    // name but not changed.
    EXPECT_NE(engine::Inspector::Set("AudioControl.isMain", true), "");
}

// Mode scenes of their own: a match manager alone, and one with the duel's music marker.
class AudioControlModeTest : public AudioControlTest {
protected:
    // Builds a content folder with two scenes and a project file, then makes it the game's content
    // directory so that Load finds the scenes there. The scenes folder has to exist before
    // WriteScene opens a file in it.
    AudioControlModeTest() {
        std::filesystem::create_directories(content_.Path() / "scenes");
        WriteScene("Bare Mode", R"({"name": "GameManager", "components": [{"GameManager": {}}]})");
        WriteScene("Duel Mode", R"({"name": "GameManager", "components": [{"GameManager": {}}]},
                                   {"name": "Music", "components": [{"AudioPvp": {}}]})");
        std::ofstream(content_.File("project.json")) << R"({"tags": [], "layers": []})";
        engine::AppPaths::SetContentDirectory(content_.Path().string());
    }
    // Takes the objects as comma-separated JSON and wraps them in the scene's array. The temporary
    // stream closes at the end of the statement, so the file is complete before a Load.
    void WriteScene(const std::string& name, const std::string& objects) {
        std::ofstream(content_.File("scenes/" + name + ".json")) << R"({"objects": [)" << objects << "]}";
    }
    void Unload(const std::string& scene) {
        world_->UnloadSceneAsync(scene);
        // The unloading is asynchronous; this frame lets it finish.
        Frames(1);
    }

    TempDir content_{"sniper-music-modes"};
};

TEST_F(AudioControlModeTest, AMatchManagerFadesTheMusicOutAndItsEndBringsTheMenuMusicBack) {
    MakeDirector(60);
    PlayToFullVolume();
    Load("Bare Mode");
    // The match manager acts during the load itself: it clears the menu switch and asks for a
    // fade-out, which the director takes up in the next frame.
    EXPECT_FALSE(AudioControl::isMain);
    EXPECT_TRUE(AudioControl::isCloseAll);
    Frames(1);
    EXPECT_TRUE(traces_.Contains("music", "fade-out"));
    SecondsUntil([] { return !Playing(); }, 3);
    // Longer than the 5 s between checks, so a check has passed without choosing a clip.
    WaitSeconds(6);
    EXPECT_FALSE(Playing());

    traces_.Clear();
    Unload("Bare Mode");
    EXPECT_TRUE(AudioControl::isMain);
    EXPECT_LE(SecondsUntil(Playing, 6.1), 6 + 2 * kFrameSeconds);
    EXPECT_EQ(ClipName().rfind("main ", 0), 0u) << ClipName();
}

TEST_F(AudioControlModeTest, ADuelSceneSwitchesToTheDuelPlaylistWithoutAFadeOut) {
    MakeDirector(60);
    PlayToFullVolume();
    traces_.Clear();
    Load("Duel Mode");
    Frames(1);  // the marker's Start
    EXPECT_TRUE(AudioControl::isPvp);
    EXPECT_FALSE(AudioControl::isMain);
    // A match manager by itself asks for a fade-out, as the bare scene shows. Here the marker's
    // switch to the duel playlist takes its place, and a single "stop" is left.
    EXPECT_EQ(traces_.Records("music"), std::vector<std::string>{"stop"});
    SecondsUntil(Playing, 6.1);
    EXPECT_EQ(ClipName().rfind("pvp ", 0), 0u) << ClipName();

    traces_.Clear();
    Unload("Duel Mode");
    EXPECT_TRUE(AudioControl::isMain);
    EXPECT_FALSE(AudioControl::isPvp);
    EXPECT_FALSE(Playing());
    // On leaving, the duel clip is cut at once, just as in a switch made by a room call.
    EXPECT_EQ(traces_.Records("music"), std::vector<std::string>{"stop"});
}

}  // namespace
