/*
 * Covers the start of analytics, the events of the home page's mode cards and the player's
 * generated name. FirebaseManager gets its answer from a JSON file the test writes beforehand, and
 * only after the latency given there. The cards are pressed through their buttons and the traced
 * events compared. The name is made on first use, stored in the preferences and read back in a
 * following run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Random.h"
#include "game/data/UserInfo.h"
#include "game/services/FirebaseManager.h"
#include "game/services/TorvoTracking.h"
#include "support/engine/PrefsFileFixture.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/widgets/Button.h"

namespace {

class FirebaseManagerTest : public GameWorldFixture, public ::testing::WithParamInterface<const char*> {
protected:
    FirebaseManager& Start(const std::string& status) {
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the component that depends on it is created.
        std::ofstream(data_.File("analytics.json")) << R"({"latency": 0.1, "appName": "sniper-test", "status": ")" << status
                                                    << "\"}";
        return *engine::GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
    }
};

TEST_F(FirebaseManagerTest, KeepsTheDefaultAppOnceTheDependenciesAreAvailable) {
    FirebaseManager::RegisterInspectables();
    EXPECT_EQ(engine::Inspector::Get("FirebaseManager.app").error, "no FirebaseManager is loaded");
    const FirebaseManager& manager = Start("available");
    Frames(5);
    EXPECT_FALSE(manager.app);
    // A manager still waiting for its app reads as an empty string, unlike the error given above
    // while there is no manager.
    EXPECT_EQ(engine::Inspector::Get("FirebaseManager.app").value, engine::InspectValue(std::string()));
    Frames(2);  // past 0.1 s: handed over at the start of this frame
    ASSERT_TRUE(manager.app);
    EXPECT_EQ(manager.app->name, "sniper-test");
    EXPECT_EQ(engine::Inspector::Get("FirebaseManager.app").value, engine::InspectValue(std::string("sniper-test")));
}

TEST_P(FirebaseManagerTest, AnyOtherStatusLeavesTheAppEmptyWithoutAWord) {
    const FirebaseManager& manager = Start(GetParam());
    // Clears what start-up may have logged, so the count covers only the wait for the answer. The
    // twelve frames that follow reach past the seven after which an available app is there.
    traces_.Clear();
    Frames(12);
    EXPECT_FALSE(manager.app);
    EXPECT_EQ(traces_.Count("log"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Unavailable, FirebaseManagerTest,
                         ::testing::Values("disabled", "invalid", "missing", "permission", "update-required", "updating",
                                           "other"));

// The home page's mode cards, pressed as the player does.
class TorvoTrackingTest : public GameWorldFixture {};

TEST_F(TorvoTrackingTest, EachModeCardReportsItsMode) {
    Load("Main Menu");
    Frames(1);
    const struct {
        const char* card;
        const char* event;
    } cards[] = {{"Duel", "OpenPvp"}, {"Campaign", "OpenPve"}, {"Fortune Wheel", "OpenSpin"}};
    for (const auto& [card, event] : cards) {
        // Cleared for each card, so the comparison with a one-element list proves that a press
        // reports exactly one event. The expected line repeats the name, as in "OpenPvp OpenPvp=".
        traces_.Clear();
        ASSERT_TRUE(At(std::string("Main Menu/Canvas/Home/Modes/Content/") + card).GetComponent<uifw::Button>()->Press()) << card;
        EXPECT_EQ(traces_.Records("event"), std::vector<std::string>{std::string(event) + " " + event + "="}) << card;
    }
}

class UserInfoTest : public GameWorldFixture {};

TEST_F(UserInfoTest, AGeneratedNameIsMadeOnceAndKept) {
    const std::string name = PlayerInfo::UserInfo::GetUserName();
    // A fixed start of 7 characters and 8 lowercase hex digits make 15.
    ASSERT_EQ(name.size(), 15u);
    EXPECT_EQ(name.substr(0, 7), "Vuviro ");
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef", 7), std::string::npos) << name;
    EXPECT_EQ(engine::Prefs::GetString("UserName", ""), name);
    EXPECT_EQ(PlayerInfo::UserInfo::GetUserName(), name);
    // The same file is opened again as a new run, so the name has to come from what was stored.
    OpenPrefsAsNextRun(data_.File("prefs.sqlite"));
    EXPECT_EQ(PlayerInfo::UserInfo::GetUserName(), name);
}

TEST_F(UserInfoTest, AStoredNameIsReturnedUnchanged) {
    engine::Prefs::SetString("UserName", "Sharp Eye");
    EXPECT_EQ(PlayerInfo::UserInfo::GetUserName(), "Sharp Eye");
}

TEST_F(UserInfoTest, GeneratedNamesFollowTheSeedAndDiffer) {
    engine::Random::Seed(5);
    const std::string first = PlayerInfo::UserInfo::GeneratedName();
    const std::string second = PlayerInfo::UserInfo::GeneratedName();
    // Going back to the same seed must bring the first name again, while the second draw above
    // went on in the sequence and so differs.
    engine::Random::Seed(5);
    EXPECT_EQ(PlayerInfo::UserInfo::GeneratedName(), first);
    EXPECT_NE(second, first);
}

}  // namespace
