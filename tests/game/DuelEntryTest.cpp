#include "game/modes/pvp/DuelEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/WriteBoundary.h"
#include "engine/system/RunState.h"
#include "game/UnfinishedPayments.h"
#include "game/data/GameData.h"
#include "game/modes/pvp/Room.h"
#include "game/ui/PopupHub.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/popups/Popup.h"
#include "uifw/widgets/Text.h"

namespace {

using Pvp::DuelEntry;
using Pvp::RoomSetting;

const RoomSetting kRoomOne{1, 100, 0, 1, 1, 100, 0.0f, 1.0f};
const RoomSetting kRoomTwo{2, 500, 0, 1, 1, 200, 0.0f, 2.0f};

int g_duelEntryCommits = 0;
void CountDuelEntryCommit(std::string_view what) { g_duelEntryCommits += what == "store commit"; }

// A profile of 1000 coins, with a popup hub for the tool tip.
class DuelEntryTest : public GameWorldFixture {
protected:
    DuelEntryTest() {
        engine::GameObject::Create("Hub")->AddComponent<PopupHub>();
        GameData::SetCoins(1000);
    }
    std::string Stored() const { return engine::Prefs::GetString(DuelEntry::kKey, ""); }
    // A new run on the same store, as after the game was stopped.
    void NextRun() {
        engine::RunState::ResetAll();
        UnfinishedPayments::Settle();
    }
};

// The fee used to be taken alone: a game stopped in the duel kept it and left nothing to say why.
TEST_F(DuelEntryTest, TheFeeIsTakenInOneCommitWithTheEntrysRecord) {
    g_duelEntryCommits = 0;
    engine::WriteBoundary::Watch(&CountDuelEntryCommit);
    DuelEntry::Enter(kRoomOne, 100);
    engine::WriteBoundary::Watch(nullptr);
    EXPECT_EQ(g_duelEntryCommits, 1);
    EXPECT_EQ(engine::Prefs::GetInt("Coins", 0), 900);
    EXPECT_EQ(Stored(), R"({"fee":100,"room":1})");
}

// The player paid for a duel the game never got to settle: neither the duel nor its fee.
TEST_F(DuelEntryTest, ADuelTheLastRunDidNotSettleGivesItsFeeBackAtTheNextStart) {
    DuelEntry::Enter(kRoomOne, 100);
    NextRun();
    EXPECT_EQ(GameData::Coins(), 1000);
    EXPECT_FALSE(engine::Prefs::HasKey(DuelEntry::kKey));
    EXPECT_TRUE(traces_.Contains("log", "the duel in room 1 was never settled; its fee of 100 coins is given back"));
    NextRun();
    EXPECT_EQ(GameData::Coins(), 1000) << "given back once";
}

TEST_F(DuelEntryTest, ASettledDuelGivesNothingBack) {
    DuelEntry::Enter(kRoomOne, 100);
    DuelEntry::Close();
    NextRun();
    EXPECT_EQ(GameData::Coins(), 900);
}

// A duel whose scene never came (a load that failed) is still open when the next room is entered.
TEST_F(DuelEntryTest, AnEntryWhileAnEarlierOneIsOpenGivesTheEarlierFeeBackFirst) {
    DuelEntry::Enter(kRoomOne, 100);
    DuelEntry::Enter(kRoomTwo, 500);
    EXPECT_EQ(GameData::Coins(), 500);
    EXPECT_EQ(Stored(), R"({"fee":500,"room":2})");
    DuelEntry::Enter(kRoomOne, 0);  // by video
    EXPECT_EQ(GameData::Coins(), 1000);
    EXPECT_EQ(Stored(), R"({"fee":0,"room":1})");
}

TEST_F(DuelEntryTest, ADamagedEntryRecordIsKeptAsideAndGivesNothingBack) {
    engine::Prefs::SetString(DuelEntry::kKey, R"({"room": 1, "fee": -100})");
    NextRun();
    EXPECT_EQ(GameData::Coins(), 1000);
    EXPECT_FALSE(engine::Prefs::HasKey(DuelEntry::kKey));
    EXPECT_TRUE(traces_.Contains("log", "duel entry: the stored \"DuelEntry\" is damaged"));
    EXPECT_TRUE(traces_.Contains("log", "kept it under \"DuelEntry.damaged-"));
}

// A room whose duel scenes are missing used to take the fee and then fail to load.
struct RoomEntryCase {
    const char* name;
    int roomId;
    bool entered;
};
void PrintTo(const RoomEntryCase& c, std::ostream* out) { *out << c.name; }
class RoomEntryTest : public DuelEntryTest, public ::testing::WithParamInterface<RoomEntryCase> {};

TEST_P(RoomEntryTest, OnlyARoomWhoseScenesAreThereTakesItsFee) {
    auto* room = engine::GameObject::Create("Room")->AddComponent<Pvp::Room>();
    room->roomSetting = kRoomOne;
    room->roomSetting.id = GetParam().roomId;
    room->EnterRoomByCoins();
    EXPECT_EQ(GameData::Coins(), GetParam().entered ? 900 : 1000);
    EXPECT_EQ(engine::Prefs::HasKey(DuelEntry::kKey), GetParam().entered);
    EXPECT_EQ(traces_.Contains("event", "EnterPVPRoom"), GetParam().entered);
    if (GetParam().entered) return;
    EXPECT_TRUE(traces_.Contains("log", "Room 9: its duel scene \"PvpRoom 9-1\" is missing"));
    Frames(1);
    const engine::Transform* message = nullptr;
    for (const uifw::Popup* popup : engine::FindObjectsOfType<uifw::Popup>())
        if (popup->popupName() == "ToolTip") message = popup->transform().Find("Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->gameObject().GetComponent<uifw::Text>()->text, Pvp::Room::kUnplayableMessage);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomEntryTest,
                         ::testing::Values(RoomEntryCase{"Shipped", 1, true}, RoomEntryCase{"ScenesMissing", 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
