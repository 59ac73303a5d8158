/*
 * Checks what a finished duel pays and records when its settlement popup opens, and that the
 * buttons, the rewarded video, a quit or a kill neither lose nor repeat it. PlayDuel sets the
 * balance, the room and both shot records, then opens the popup, which settles at once. Tests then
 * press Claim or RvClaim and let frames pass for the ads. Outcomes are read from the popup's
 * texts, the balance and experience, the traces, and the preferences and history on disk.
 */
#include "game/modes/pvp/PvpSettlementPopup.h"

#include <gtest/gtest.h>
#include <climits>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/TraceSink.h"
#include "game/data/GameData.h"
#include "game/data/HistoryFile.h"
#include "game/data/PendingHistory.h"
#include "game/data/ReadCSV.h"
#include "game/modes/pvp/DuelEntry.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/modes/pvp/RivalInfo.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/ui/PopupHub.h"
#include "support/engine/PrefsFileFixture.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/events/UiEvents.h"
#include "uifw/popups/PopupTrace.h"
#include "uifw/widgets/Text.h"

namespace {

using UiCtrl::Popup::PvpSettlementPopup;

constexpr const char* kPopup = "Main Menu/Popups/PVP - Settlement";
constexpr int kFee = 100;
// With a fee of 100 a win pays 200, so the balances expected below are 1200 after a win and 1400
// after a win doubled by a video.
constexpr int kStartCoins = 1000;

// A score of 0 becomes a miss, a score above 0 a hit.
std::vector<Pvp::BulletHitEventArgs> Shots(const std::vector<int>& scores) {
    std::vector<Pvp::BulletHitEventArgs> shots;
    for (const int score : scores) shots.emplace_back(score > 0, score);
    return shots;
}

// The menu, a finished duel in room 1 (fee 100) and its settlement, opened as the duel opens it.
// UI events and popups are traced as the headless runner traces them.
class PvpSettlementPopupTest : public GameWorldFixture {
protected:
    // The watchers are registered with static functions and not with this object, so the ids are
    // kept and the destructor removes both. Left in place, they would go on writing to the trace
    // in the tests that follow.
    PvpSettlementPopupTest()
        : eventWatcher_(uifw::UiEvents::AddWatcher([](std::string_view event) { engine::TraceSink::Write("ui", event); })),
          popupWatcher_(uifw::PopupTrace::AddWatcher([](uifw::PopupTrace::Kind kind, std::string_view popup) {
              // Gives lines such as "show Room Selection", the kind before the popup's name, which
              // the tests look for.
              engine::TraceSink::Write("popup", std::string(uifw::PopupTrace::KindName(kind)) + " " + std::string(popup));
          })) {}
    ~PvpSettlementPopupTest() override {
        uifw::UiEvents::RemoveWatcher(eventWatcher_);
        uifw::PopupTrace::RemoveWatcher(popupWatcher_);
    }

    // Sets up a duel's end without firing a shot. The order matters: the balance, the room with
    // its fee and the two records must be in place before Open, because the settlement pays as it
    // opens. The starting experience is also read before that, so that tests can check the gain.
    // No entry fee is taken here, which is why a lost duel leaves the balance at 1000.
    void PlayDuel(const std::vector<int>& player, const std::vector<int>& rival, int fee = kFee) {
        Load("Main Menu");
        // Back on the menu the level-up would credit the pending experience; these tests read it pending.
        At("Main Menu/Level Up").SetActive(false);
        GameData::SetCoins(kStartCoins);
        experienceBefore_ = GameData::PlayerExperience();
        Pvp::RoomManager::CurrentRoomSetting = Pvp::RoomSetting{1, fee, 0, 1, 1, 100, 0.0f, 1.0f};
        engine::GameObject* duel = engine::GameObject::Create("Duel");
        auto* ctrl = duel->AddComponent<Pvp::ModeCtrl>();
        ctrl->playerRecord = Shots(player);
        ctrl->rivalRecord = Shots(rival);
        PopupHub::Instance->Open(PopupHub::kPvpSettlement);
        Frames(2);
    }
    PvpSettlementPopup& Settlement() { return *At(kPopup).GetComponent<PvpSettlementPopup>(); }
    std::string TextOf(const std::string& child) { return At(std::string(kPopup) + "/" + child).GetComponent<uifw::Text>()->text; }
    // Past the interstitial that the settlement shows, with a rewarded video loaded.
    void WaitOutTheInterstitial() { Frames(60 * 8); }
    // 720 frames, for a requested video to reach its reward. Call it after RvClaim, which in turn
    // needs WaitOutTheInterstitial first.
    void WatchTheVideo() { Frames(60 * 12); }

    int experienceBefore_ = 0;

private:
    int eventWatcher_;
    int popupWatcher_;
};

// Scores go in shot by shot; the expected texts are as shown, with the "+ " that stands even
// before a zero.
struct PayoutCase {
    const char* name;
    std::vector<int> player;
    std::vector<int> rival;
    const char* coins;
    const char* doubled;
    const char* exp;
};

class PvpPayoutTest : public PvpSettlementPopupTest, public testing::WithParamInterface<PayoutCase> {};

// Reads the texts without pressing a button, so they show what the popup works out from the two
// totals on opening.
TEST_P(PvpPayoutTest, ShowsThePayoutOfTheResult) {
    PlayDuel(GetParam().player, GetParam().rival);
    EXPECT_EQ(TextOf("Coins/Value"), GetParam().coins);
    EXPECT_EQ(TextOf("Double Claim/Coins"), GetParam().doubled);
    EXPECT_EQ(TextOf("Experience/Value"), GetParam().exp);
}

// A win pays twice the fee and the player's total as experience: 42 to 40 gives 200 coins and 42.
// A draw returns the fee and gives half the total, rounded down: 41 gives 20. A loss gives
// nothing. Five misses each are 0 to 0, which is a draw, so the fee comes back with no experience.
const PayoutCase kPayoutCases[] = {
    {"Win42To40", {10, 8, 9, 7, 8}, {8, 8, 8, 8, 8}, "+ 200", "+ 400", "+ 42"},
    {"Draw41To41", {10, 10, 10, 10, 1}, {9, 8, 8, 8, 8}, "+ 100", "+ 200", "+ 20"},
    {"Fail44To45", {9, 9, 9, 9, 8}, {9, 9, 9, 9, 9}, "+ 0", "+ 0", "+ 0"},
    {"AllMissedIsADraw", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, "+ 100", "+ 200", "+ 0"},
};

// These names become part of the test names, where GoogleTest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Results, PvpPayoutTest, testing::ValuesIn(kPayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The payout is the settlement's, with its history row: a claim only goes back to the rooms.
TEST_F(PvpSettlementPopupTest, TheSettlementPaysAsItOpensAndAPlainClaimOnlyGoesBackToTheRooms) {
    PlayDuel({10, 8, 9, 7, 8}, {8, 8, 8, 8, 8});
    // Already paid before Claim; the same figures after it show that the claim adds nothing.
    EXPECT_EQ(GameData::Coins(), kStartCoins + 200);
    EXPECT_EQ(GameData::PlayerExperience(), experienceBefore_ + 42);
    Settlement().Claim();
    EXPECT_EQ(GameData::Coins(), kStartCoins + 200);
    EXPECT_EQ(GameData::PlayerExperience(), experienceBefore_ + 42);
    EXPECT_TRUE(traces_.Contains("ui", "Back To Room"));
    // The event is traced during Claim itself, while the room selection is looked for two frames
    // later.
    Frames(2);
    EXPECT_TRUE(traces_.Contains("popup", "show Room Selection"));
}

TEST_F(PvpSettlementPopupTest, AVideoClaimDoublesTheCoinsButNotTheExperience) {
    PlayDuel({10, 8, 9, 7, 8}, {8, 8, 8, 8, 8});
    WaitOutTheInterstitial();
    Settlement().RvClaim();
    WatchTheVideo();
    EXPECT_TRUE(traces_.Contains("ad", "reward"));
    // The video adds the prize once more to what opening paid: 1000 + 200 + 200.
    EXPECT_EQ(GameData::Coins(), kStartCoins + 400);
    EXPECT_EQ(GameData::PlayerExperience(), experienceBefore_ + 42);
}

TEST_F(PvpSettlementPopupTest, ALostDuelPaysNothingAndStillGoesBack) {
    PlayDuel({9, 9, 9, 9, 8}, {9, 9, 9, 9, 9});
    Settlement().Claim();
    EXPECT_EQ(GameData::Coins(), kStartCoins);
    EXPECT_TRUE(traces_.Contains("ui", "Back To Room"));
}

// Either button pressed again while the popup hides pays nothing more, nor does a second settling.
TEST_F(PvpSettlementPopupTest, ASecondPressOfEitherButtonAddsNothing) {
    PlayDuel({10, 8, 9, 7, 8}, {8, 8, 8, 8, 8});
    // A rewarded video is loaded by now, so when RvClaim adds nothing below, it is not for want of
    // a video.
    WaitOutTheInterstitial();
    Settlement().Claim();
    Settlement().Claim();
    Settlement().Settle();  // settles once
    Settlement().RvClaim();
    WatchTheVideo();
    EXPECT_EQ(GameData::Coins(), kStartCoins + 200);
    EXPECT_EQ(GameData::PlayerExperience(), experienceBefore_ + 42);
}

// The video was asked for, then the plain claim pressed before its reward came in.
TEST_F(PvpSettlementPopupTest, AVideoRewardAfterAPlainClaimAddsNothing) {
    PlayDuel({10, 8, 9, 7, 8}, {8, 8, 8, 8, 8});
    WaitOutTheInterstitial();
    Settlement().RvClaim();
    // The plain claim settles the matter: the reward that arrives later must not bring the balance
    // to 1400.
    Settlement().Claim();
    WatchTheVideo();
    EXPECT_EQ(GameData::Coins(), kStartCoins + 200);
}

// The prize used to wait for Claim: a player who left it open lost the coins of a won duel
// that the history showed.
TEST_F(PvpSettlementPopupTest, HistoryEventAndPayoutAreWrittenWithoutAClaim) {
    PlayDuel({10, 8, 9, 7, 8}, {8, 8, 8, 8, 8});
    const std::string rival = PlayerInfo::RivalInfo::Instance->RivalName();
    EXPECT_TRUE(traces_.Contains("event", "AcvPVPRoom1 AcvPVPRoom1=完成房间"));
    EXPECT_TRUE(traces_.Contains("event", "PVPWin1 PVPWin1=1"));
    // Reads the file back from disk, so the row counts only if it was really written by now.
    const auto onDisk = HistoryFile::Read(data_.File(ReadCSV::kHistoryFile), ReadCSV::kHistoryLimit).entries;
    ASSERT_EQ(onDisk.size(), 1u);
    EXPECT_EQ(onDisk[0].name, rival);
    // The player's total comes first.
    EXPECT_EQ(onDisk[0].scores, "42:40");
    EXPECT_TRUE(onDisk[0].isWin);
    EXPECT_EQ(GameData::Coins(), kStartCoins + 200);
    EXPECT_FALSE(engine::Prefs::HasKey(PendingHistory::kKey)) << "the file has the row; nothing waits";
}

TEST_F(PvpSettlementPopupTest, AnOrdinaryQuitWithTheSettlementOpenKeepsThePrize) {
    PlayDuel({10, 8, 9, 7, 8}, {8, 8, 8, 8, 8});
    // The world ends in the ordinary way with no button pressed. The preferences are then opened
    // again from their file, so the balance below is the stored one and not a value left in
    // memory.
    world_->Shutdown();
    OpenPrefsAsNextRun(data_.File("prefs.sqlite"));
    EXPECT_EQ(engine::Prefs::GetInt("Coins", 0), kStartCoins + 200);
    EXPECT_EQ(HistoryFile::Read(data_.File(ReadCSV::kHistoryFile), ReadCSV::kHistoryLimit).entries.size(), 1u);
}

TEST_F(PvpSettlementPopupTest, TheSettlementClosesTheDuelsEntryRecord) {
    GameData::SetCoins(kStartCoins);
    // Writes the entry record that the settlement has to remove. It is checked before the duel, as
    // the last line would otherwise pass with no record ever written. The duel is lost 5 to 10, so
    // the record goes without a win.
    Pvp::DuelEntry::Enter(Pvp::RoomSetting{1, kFee, 0, 1, 1, 100, 0.0f, 1.0f}, kFee);
    EXPECT_TRUE(engine::Prefs::HasKey(Pvp::DuelEntry::kKey));
    PlayDuel({1, 1, 1, 1, 1}, {2, 2, 2, 2, 2});
    EXPECT_FALSE(engine::Prefs::HasKey(Pvp::DuelEntry::kKey));
}

// A win in a room of the largest fee: twice the fee, and the balance, stop at the int range.
TEST_F(PvpSettlementPopupTest, APrizeBeyondTheWholeNumbersStopsAtTheLargestAndSaysSo) {
    // Twice INT_MAX does not fit an int, so the prize stops at INT_MAX; the doubled claim and the
    // balance of 1000 plus the prize stop there too. The two logs belong to the two sums, the
    // prize and the balance.
    PlayDuel({10, 8, 9, 7, 8}, {8, 8, 8, 8, 8}, INT_MAX);
    EXPECT_EQ(TextOf("Coins/Value"), "+ 2147483647");
    EXPECT_EQ(TextOf("Double Claim/Coins"), "+ 2147483647");
    EXPECT_EQ(GameData::Coins(), INT_MAX);
    EXPECT_TRUE(traces_.Contains("log", "duel prize: 2147483647 + 2147483647 is beyond the whole numbers kept"));
    EXPECT_TRUE(traces_.Contains("log", "Coins: 1000 + 2147483647 is beyond the whole numbers kept; it stops at 2147483647"));
}

// The game killed the moment after a settlement: the duel is in the history file all the same.
TEST_F(PvpSettlementPopupTest, TheHistoryEntrySurvivesASigkillRightAfterTheSettlement) {
    // The child reports through this pipe that it has settled, so the parent kills it after the
    // settlement and not at some guessed moment.
    int ack[2];
    ASSERT_EQ(pipe(ack), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(ack[0]);
        // The child opens a store of its own, since an SQLite connection must not be used across a
        // fork. The history file stays in the shared test directory, where the parent reads it.
        engine::Prefs::Use(engine::KeyValueStore::Open(data_.File("child-prefs.sqlite")));
        PlayDuel({10, 10, 10, 10, 10}, {1, 2, 3, 4, 5});
        const char settled = 1;
        // After the report the child just waits, so SIGKILL is what ends it and no destructor or
        // shutdown can write anything late. If the report fails it leaves by _exit, without
        // running the parent's exit handlers or the remaining tests.
        if (write(ack[1], &settled, 1) == 1)
            for (;;) pause();
        _exit(1);
    }
    // The parent must close its copy of the write end. Otherwise a child that died early would
    // leave read waiting for ever; with it closed, read returns 0 and told is false.
    close(ack[1]);
    char settled = 0;
    const bool told = read(ack[0], &settled, 1) == 1;
    // Kill and wait come before told is checked, so a failed report leaves no process behind.
    kill(child, SIGKILL);
    close(ack[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(told) << "the child never settled";
    // Shows that the signal ended the child, not an exit of its own.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const auto onDisk = HistoryFile::Read(data_.File(ReadCSV::kHistoryFile), ReadCSV::kHistoryLimit).entries;
    ASSERT_EQ(onDisk.size(), 1u);
    // Five tens against 1 + 2 + 3 + 4 + 5.
    EXPECT_EQ(onDisk[0].scores, "50:15");
    EXPECT_EQ(engine::KeyValueStore::Open(data_.File("child-prefs.sqlite"))->GetInt("Coins", 0), kStartCoins + 200)
        << "the prize of the duel in the history";
}

}  // namespace
