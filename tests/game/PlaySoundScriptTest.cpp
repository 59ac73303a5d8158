/*
 * Checks that an animation state carrying a PlaySoundScript plays its clip when the state is
 * entered. The controller is parsed from JSON in the fixture, MakeArms builds an object that uses
 * it, with or without an audio source, and the tests fire the trigger and run a frame to make the
 * transition.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/system/Log.h"
#include "game/audio/PlaySoundScript.h"
#include "support/game/GameWorldFixture.h"

namespace {

// An animator that enters "Aim" on a trigger; the state plays the shipped "aim" clip.
class PlaySoundScriptTest : public GameWorldFixture {
protected:
    PlaySoundScriptTest() {
        const auto document = nlohmann::json::parse(R"({
            "parameters": [{"name": "Go", "type": "trigger"}],
            "layers": [{"states": [{"name": "Idle"},
                                   {"name": "Aim", "behaviours": [{"PlaySoundScript": {"soundClip": "aim"}}]}],
                        "transitions": [{"from": "Idle", "to": "Aim", "conditions": [{"parameter": "Go", "mode": "if"}]}]}]
        })");
        std::string error;
        controller_ = engine::AnimatorController::Parse("Arms", "animators/Arms.json", document, error);
        EXPECT_TRUE(controller_) << error;
    }

    // Without a source, source_ stays null and must not be used by the test.
    engine::Animator& MakeArms(bool withSource) {
        engine::GameObject* arms = engine::GameObject::Create("Arms");
        if (withSource) source_ = arms->AddComponent<engine::AudioSource>();
        auto* animator = arms->AddComponent<engine::Animator>();
        // Takes a plain pointer; the fixture keeps ownership of the controller.
        animator->controller = engine::AnimatorControllerRef(controller_.get());
        return *animator;
    }

    std::unique_ptr<engine::AnimatorController> controller_;
    engine::AudioSource* source_ = nullptr;
};

TEST_F(PlaySoundScriptTest, EnteringTheStatePlaysItsClipOnTheAnimatorsSource) {
    engine::Animator& animator = MakeArms(true);
    Frames(2);
    // Idle carries no behaviour, so a sound before the trigger would be wrong.
    EXPECT_FALSE(source_->isPlaying());
    animator.SetTrigger("Go");
    Frames(1);
    ASSERT_EQ(animator.GetCurrentStateName(), "Aim");
    // MakeArms gives the source no clip, so the one found here was set on entering the state.
    ASSERT_TRUE(source_->clip);
    EXPECT_EQ(source_->clip->name(), "aim");
    EXPECT_TRUE(source_->isPlaying());
}

TEST_F(PlaySoundScriptTest, WithoutASourceTheStateIsEnteredSilently) {
    engine::Animator& animator = MakeArms(false);
    Frames(1);
    animator.SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(), "Aim");
    // The missing source is logged with the object's path, and the transition goes through
    // regardless.
    EXPECT_TRUE(traces_.Contains("log", "\"Untitled/Arms\" has no AudioSource"));
}

}  // namespace
