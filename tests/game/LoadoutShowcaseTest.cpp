#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/GameData.h"
#include "game/meta/arsenal/GunRotate.h"
#include "game/meta/arsenal/GunScopeController.h"
#include "game/meta/arsenal/ScopeRotate.h"
#include "support/game/GameWorldFixture.h"

namespace {

// A showcase of ten rifle models and five scope groups of two objects each, built inactive so
// that the test sets the profile before it is enabled.
class LoadoutShowcaseTest : public GameWorldFixture {
protected:
    // The root is made inactive before the controller is added, so the controller is first enabled
    // when a test activates the root, with its model lists already filled.
    LoadoutShowcaseTest() {
        root_ = engine::GameObject::Create("Showcase");
        root_->SetActive(false);
        showcase_ = root_->AddComponent<GunScopeController>();
        for (int i = 0; i < 10; ++i) showcase_->guns.emplace_back(Part("Rifle " + std::to_string(i)));
        for (GunScopeController::Models* group : Groups())
            for (int i = 0; i < 2; ++i) group->emplace_back(Part("Scope part"));
    }

    // The order here gives each group its scope index: 0 for redDots up to 4 for eightXs.
    // ScopesShown reports these indices.
    std::vector<GunScopeController::Models*> Groups() {
        return {&showcase_->redDots, &showcase_->twoXs, &showcase_->fourXs, &showcase_->sixXs, &showcase_->eightXs};
    }
    // The rifle models shown, by index.
    std::vector<int> RiflesShown() {
        std::vector<int> shown;
        for (int i = 0; i < 10; ++i)
            if (showcase_->guns[i]->activeSelf()) shown.push_back(i);
        return shown;
    }
    // The scope groups whose objects all show; a group half shown fails the test.
    std::vector<int> ScopesShown() {
        std::vector<int> shown;
        const auto groups = Groups();
        for (int g = 0; g < 5; ++g) {
            // The first object stands for its group, and the second has to agree with it.
            const bool first = (*groups[g])[0]->activeSelf();
            EXPECT_EQ((*groups[g])[1]->activeSelf(), first) << "group " << g;
            if (first) shown.push_back(g);
        }
        return shown;
    }

    engine::GameObject* root_;
    GunScopeController* showcase_;

private:
    engine::GameObject* Part(const std::string& name) {
        engine::GameObject* part = engine::GameObject::Create(name);
        // The tests read activeSelf, a part's own flag, so an inactive root does not change what
        // they see.
        part->transform().SetParent(&root_->transform());
        return part;
    }
};

TEST_F(LoadoutShowcaseTest, EnablingShowsTheEquippedRifleAndTheScopeFollowsFromTheNextFrame) {
    GameData::SetEquipingWeaponIndex(3);
    GameData::SetEquipingScopeIndex(2);
    root_->SetActive(true);
    EXPECT_EQ(RiflesShown(), std::vector<int>{3});
    EXPECT_EQ(ScopesShown(), std::vector<int>{});
    Frames(1);
    EXPECT_EQ(ScopesShown(), std::vector<int>{2});

    // Equipped elsewhere (the arsenal's items): the rifle and the scope both switch on the next
    // frame, with no need to leave the page. The rifle used to wait for the next enable.
    GameData::SetEquipingScopeIndex(4);
    GameData::SetEquipingWeaponIndex(6);
    EXPECT_EQ(RiflesShown(), std::vector<int>{3});
    Frames(1);
    EXPECT_EQ(ScopesShown(), std::vector<int>{4});
    EXPECT_EQ(RiflesShown(), std::vector<int>{6});
}

TEST_F(LoadoutShowcaseTest, AnEquippedScopeOfNoGroupLeavesTheDisplayAsItIs) {
    root_->SetActive(true);
    Frames(1);
    // No scope was set in this test, and an unset index reads as 0, the first group.
    EXPECT_EQ(ScopesShown(), std::vector<int>{0});
    // The groups end at index 4, so 7 matches none, and the group shown before has to stay.
    GameData::SetEquipingScopeIndex(7);  // as a damaged profile may hold
    Frames(1);
    EXPECT_EQ(ScopesShown(), std::vector<int>{0});
}

TEST_F(LoadoutShowcaseTest, GunSevenEquipsRifleSevenOwnedOrNot) {
    root_->SetActive(true);
    ASSERT_EQ(GameData::IsRifleSevenLock(), 0);
    showcase_->GunSeven();
    EXPECT_EQ(GameData::EquipingWeaponIndex(), 7);
    // Shown at once, with no frame and no new enable in between.
    EXPECT_EQ(RiflesShown(), std::vector<int>{7});
    // The flag keeps its value: equipping the rifle does not alter it.
    EXPECT_EQ(GameData::IsRifleSevenLock(), 0);
}

TEST_F(LoadoutShowcaseTest, AScopeOperationEquipsItsScopeAndTheOnesWithAOnlyShow) {
    root_->SetActive(true);
    // No frame runs between the calls in this test, so each expectation sees the direct effect of
    // the call and not the scope being brought into line with GameData on a frame.
    showcase_->SixXsA();
    EXPECT_EQ(ScopesShown(), std::vector<int>{3});
    EXPECT_EQ(GameData::EquipingScopeIndex(), 0);
    showcase_->EightXs();
    EXPECT_EQ(ScopesShown(), std::vector<int>{4});
    EXPECT_EQ(GameData::EquipingScopeIndex(), 4);
    showcase_->TurnOffAllScope();
    showcase_->TurnOffAllGuns();
    EXPECT_EQ(ScopesShown(), std::vector<int>{});
    EXPECT_EQ(RiflesShown(), std::vector<int>{});
}

// A display turn after one second, at a frame rate.
struct TurnCase {
    // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    engine::Vector3 degreesPerSecond;
    int framesPerSecond;
};

class DisplayTurnTest : public GameWorldFixture, public ::testing::WithParamInterface<TurnCase> {
protected:
    template <class Turn>
    engine::Quaternion AfterOneSecond(int framesPerSecond) {
        engine::GameObject* model = engine::GameObject::Create("Model");
        model->AddComponent<Turn>();
        // As many steps as frames in a second, each of the matching length: at 20 it is 20 steps
        // of 0.05 seconds.
        for (int i = 0; i < framesPerSecond; ++i) world_->Step(1.0f / static_cast<float>(framesPerSecond));
        return model->transform().localRotation();
    }
    engine::Quaternion AfterOneSecond(engine::Vector3 rate, int framesPerSecond) {
        // The component is chosen by its rate, so the two constants have to differ; were they
        // equal, the scope cases would run GunRotate.
        return rate == GunRotate::kDegreesPerSecond ? AfterOneSecond<GunRotate>(framesPerSecond)
                                                    : AfterOneSecond<ScopeRotate>(framesPerSecond);
    }
};

TEST_P(DisplayTurnTest, ASecondTurnsTheModelByItsRateWhateverTheFrameRate) {
    const TurnCase& turn = GetParam();
    const engine::Quaternion turned = AfterOneSecond(turn.degreesPerSecond, turn.framesPerSecond);
    const engine::Vector3 rate = turn.degreesPerSecond;
    // The rate vector serves as both axis and angle: its direction is the axis, its length the
    // degrees turned in one second. A rate of (0, 30, 40), for example, would mean 50 degrees
    // about that axis.
    const engine::Quaternion expected = engine::Quaternion::AngleAxis(rate.Magnitude(), rate);
    // The angle between the two orientations; turning by Euler steps frame by frame would be
    // a tenth of a degree off at 20 frames a second.
    const engine::Quaternion between = expected.Inverse() * turned;
    // The arc tangent of the axis part stays exact for tiny angles. At 0.01 degrees w is about 1 -
    // 4e-9, which a float rounds to 1, so an arc cosine would see no error at all, while the axis
    // part is still about 9e-5. The absolute value is there because a quaternion and its negation
    // are the same orientation.
    const double axisPart = std::hypot(double{between.x}, double{between.y}, double{between.z});
    const double degreesOff = 2 * std::atan2(axisPart, std::abs(double{between.w})) * 180 / 3.14159265358979;
    EXPECT_LT(degreesOff, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, DisplayTurnTest,
    ::testing::Values(TurnCase{"Gun_at_20", GunRotate::kDegreesPerSecond, 20}, TurnCase{"Gun_at_60", GunRotate::kDegreesPerSecond, 60},
                      TurnCase{"Gun_at_144", GunRotate::kDegreesPerSecond, 144},
                      TurnCase{"Scope_at_20", ScopeRotate::kDegreesPerSecond, 20},
                      TurnCase{"Scope_at_60", ScopeRotate::kDegreesPerSecond, 60},
                      TurnCase{"Scope_at_144", ScopeRotate::kDegreesPerSecond, 144}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

}  // namespace
