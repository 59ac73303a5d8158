// The kill test of the payments. Each payment is played by the headless runner in a fresh
// process of this test program, which is killed (SIGKILL) at the Nth write it makes: every store
// commit and every step of a file replacement passes an engine::WriteBoundary first, and every
// write and sync SQLite makes to its files goes through the test's file system. A second
// run on the same data folder then starts the game as a player would, and the payment's balance
// and its record must agree: exactly as before the payment, or exactly as after it, never the
// money without what it paid for. N goes from the first write until a run makes no more.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless/HeadlessRunner.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "engine/system/WriteBoundary.h"
#include "game/GameTypes.h"
#include "game/data/HistoryFile.h"
#include "game/data/PendingHistory.h"
#include "game/data/ReadCSV.h"
#include "game/meta/wheel/CashWheel.h"
#include "game/meta/wheel/FreeWheel.h"
#include "game/meta/wheel/GemWheel.h"
#include "game/modes/pvp/DuelEntry.h"
#include "game/services/PurchaseManager.h"
#include "sdk/store/PurchaseLedger.h"
#include "support/engine/FailingFileSystem.h"
#include "support/engine/FileText.h"
#include "support/engine/TempDir.h"

namespace {

constexpr const char* kChildTest = "PaymentCrashChild.DISABLED_RunsThePaymentUntilTheChosenWrite";
constexpr const char* kDataVariable = "SNIPER_CRASH_DATA";
constexpr const char* kKillAtVariable = "SNIPER_CRASH_AT";
constexpr const char* kPaymentScript = "payment.txt";
constexpr const char* kChildOutput = "payment-output.txt";
constexpr int kMostWrites = 300;

// What a payment is about, as a later run finds it: profile values by key, and the duels of the
// battle history. A key whose value is a list of delivered orders counts them (their ids are drawn).
using PaymentState = std::map<std::string, std::string>;

struct Payment {
    const char* name;
    const char* prepare;  // a run that sets the profile up before the payment
    const char* script;   // the payment, played from a fresh start
    std::vector<std::string> watched;
    // A state a kill may rightly leave between the two ends, made from the state before; none
    // when the payment is a single unit.
    std::function<PaymentState(PaymentState)> between;
};
void PrintTo(const Payment& payment, std::ostream* out) { *out << payment.name; }

std::string Describe(const PaymentState& state) {
    std::string text;
    for (const auto& [key, value] : state) text += "\n  " + key + " = " + value;
    return text;
}

void UseFolders(const std::string& data) {
    const char* content = std::getenv("SNIPER_CONTENT_DIR");
    engine::AppPaths::SetContentDirectory(content ? content : "content");
    engine::AppPaths::SetDataDirectory(data);
}

// A headless run in this process; empty when every command held, else what went wrong.
std::string RunHere(const std::string& data, const std::string& script) {
    UseFolders(data);
    const std::string path = data + "/run.txt";
    std::ofstream(path) << script;
    std::ostringstream output, errors;
    HeadlessOptions options;
    options.scriptPath = path;
    options.seed = 1;
    options.output = &output;
    options.errors = &errors;
    return RunHeadless(options) == 0 ? std::string() : errors.str();
}

// --- The child: one payment in a process of its own, killed at the chosen write.

int g_writesLeft = 0;

void KillAtTheChosenWrite() {
    if (--g_writesLeft == 0) raise(SIGKILL);
}
void KillAtTheChosenBoundary(std::string_view) { KillAtTheChosenWrite(); }

TEST(PaymentCrashChild, DISABLED_RunsThePaymentUntilTheChosenWrite) {
    const char* data = std::getenv(kDataVariable);
    const char* killAt = std::getenv(kKillAtVariable);
    ASSERT_TRUE(data && killAt) << "run by PaymentCrashTest only";
    engine::Log::SetEchoToStderr(false);
    RegisterGameTypes();
    UseFolders(data);
    g_writesLeft = std::atoi(killAt);
    const FailingFileSystem fileSystem;
    FailingFileSystem::WatchWrites(&KillAtTheChosenWrite);
    engine::WriteBoundary::Watch(&KillAtTheChosenBoundary);
    HeadlessOptions options;
    options.scriptPath = std::string(data) + "/" + kPaymentScript;
    options.seed = 1;
    _exit(RunHeadless(options));
}

// --- The parent.

enum class RunEnd { Killed, Completed, Failed };

// The payment in a fresh process of this program, killed at its `killAt`th write.
RunEnd RunKilledAt(const std::string& data, int killAt) {
    const pid_t child = fork();
    if (child == 0) {
        setenv(kDataVariable, data.c_str(), 1);
        setenv(kKillAtVariable, std::to_string(killAt).c_str(), 1);
        const int output = ::open((data + "/" + kChildOutput).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        const std::string filter = std::string("--gtest_filter=") + kChildTest;
        execl("/proc/self/exe", "app_tests", filter.c_str(), "--gtest_also_run_disabled_tests", nullptr);
        _exit(127);
    }
    int status = 0;
    if (child == -1 || waitpid(child, &status, 0) != child) return RunEnd::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return RunEnd::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? RunEnd::Completed : RunEnd::Failed;
}

std::string Shown(const std::optional<engine::StoreValue>& value, const std::string& key) {
    if (!value) return "(none)";
    if (const int* number = std::get_if<int>(&*value)) return std::to_string(*number);
    const std::string& text = std::get<std::string>(*value);
    if (key == Monetize::PurchaseManager::kDeliveredKey)
        return std::to_string(nlohmann::json::parse(text, nullptr, false).size()) + " orders";
    return text;
}

// What the payment is about, in the data folder as a run left it.
PaymentState StateOf(const std::string& data, const Payment& payment) {
    PaymentState state;
    const auto store = engine::KeyValueStore::Open(data + "/prefs.sqlite");
    for (const std::string& key : payment.watched) state[key] = Shown(store->Get(key), key);
    const auto history = HistoryFile::Read(data + "/" + ReadCSV::kHistoryFile, ReadCSV::kHistoryLimit).entries;
    for (std::size_t row = 0; row < history.size(); ++row)
        state["history row " + std::to_string(row)] =
            history[row].name + " " + history[row].scores + (history[row].isWin ? " Win" : " Fail");
    return state;
}

// What a run must have settled as the game started: nothing of a payment is left waiting.
std::string WhatWaits(const std::string& data) {
    std::string waiting;
    const auto store = engine::KeyValueStore::Open(data + "/prefs.sqlite");
    for (const char* key : {Pvp::DuelEntry::kKey, PendingHistory::kKey, MiniGame::FreeWheel::kPrizeKey,
                            MiniGame::GemWheel::kPrizeKey, MiniGame::CashWheel::kPrizeKey})
        if (store->HasKey(key)) waiting += std::string(" ") + key;
    const nlohmann::json ledger =
        nlohmann::json::parse(FileText(data + "/" + sdk::store::PurchaseLedger::kFileName), nullptr, false);
    if (ledger.is_object() && ledger.contains("unfinished") && !ledger["unfinished"].empty())
        waiting += " an unfinished purchase";
    return waiting;
}

const std::vector<std::string> kBalancesAndItems = {
    "Coins",           "Diamonds",         "IsRifleZeroLock",  "IsRifleOneLock",  "IsRifleTwoLock",
    "IsRifleThreeLock", "IsRifleFourLock", "IsRifleFiveLock",  "IsRifleSixLock",  "IsRifleSevenLock",
    "IsRifleEightLock", "IsRifleNineLock", "IsRedDotLock",     "IsTwoXLock",      "IsFourXLock",
    "IsSixXLock",       "IsEightXLock",
};

std::vector<std::string> With(std::vector<std::string> keys, std::initializer_list<std::string> more) {
    keys.insert(keys.end(), more);
    return keys;
}

constexpr const char* kPastTheTutorial = "set GameData.TutorialIndex 3\n";

// The SVD for its 2000 coins.
constexpr const char* kRifleBought = R"(frames 2
press "Main Menu/Canvas/TabBar/Arsenal Tab"
wait 0.5
press "Main Menu/Canvas/Arsenal/Arsenal Page/Weapon Panel/Items/SVD/Lock"
press "Main Menu/Canvas/Arsenal/Arsenal Page/Weapon Panel/Buy Button"
expect GameData.IsRifleTwoLock == 1
expect GameData.Coins == 500
)";

// Ten shots in turn on the bus, the player first (as seed 4 draws it), 50 to 0.
std::string DuelWonScript() {
    std::string script = R"(frames 2
wait 3
press "Main Menu/Canvas/Home/Modes/Content/Duel"
frames 1
seed 4
press "Main Menu/Popups/Room Selection/Rooms/Room 1/Coins"
wait 1
expect ModeCtrl.s_isPlayerFirst == true
)";
    for (int turn = 0; turn < 5; ++turn)
        script += "wait 2\ncall PvpEventCtrl.NotifyPlayerBulletHit true 10\nwait 2\ncall PvpEventCtrl.NotifyRivalBulletHit false 0\n";
    return script + "frames 2\nexpect popup \"show PVP - Settlement\"\nexpect GameData.Coins == 1100\n";
}
const std::string kDuelWon = DuelWonScript();

constexpr const char* kLevelWon = R"(frames 2
call PopupHub.Open "PVE - Level Selection"
wait 1
press "Main Menu/Popups/PVE - Level Selection/Levels/Content/Level 1"
wait 1
press "Main Menu/Popups/PVE - Level Info/Start"
wait 1
call PveCtrl.NotifyHit 100
frames 2
expect popup "show PVE - Settlement Win"
expect GameData.Coins == 250
)";

// Level 4 of the shipped ladder needs 204 and pays 10 diamonds; each run starts with 50 pending.
constexpr const char* kLevelUp = R"(frames 2
send "Back To Level Select"
wait 1.1
expect GameData.PlayerLevel == 5
expect GameData.Diamonds == 10
)";

constexpr const char* kGemSpin = R"(frames 2
press "Main Menu/Canvas/Home/Modes/Content/Fortune Wheel"
wait 0.5
press "Main Menu/Popups/Fortune Wheel/Gem Tab"
wait 0.5
press "Main Menu/Popups/Fortune Wheel/Gem Wheel/Spin"
wait 1.2
press "Main Menu/Popups/Fortune Wheel/Gem Wheel/Stop"
wait 8
expect log "wheel prize Gem - "
)";

constexpr const char* kFreeSpin = R"(frames 2
set Clock.now "2026-12-23T10:00:00"
press "Main Menu/Canvas/Home/Modes/Content/Fortune Wheel"
wait 0.5
press "Main Menu/Popups/Fortune Wheel/Free Wheel/Spin"
wait 1.2
press "Main Menu/Popups/Fortune Wheel/Free Wheel/Stop"
wait 8
expect log "wheel prize Free - "
)";

constexpr const char* kCashSpin = R"(frames 2
press "Main Menu/Canvas/Home/Modes/Content/Fortune Wheel"
wait 0.5
press "Main Menu/Popups/Fortune Wheel/Cash Tab"
wait 0.5
press "Main Menu/Popups/Fortune Wheel/Cash Wheel/Spin"
wait 1
expect purchase "complete cash_wheel_spin"
wait 1.2
press "Main Menu/Popups/Fortune Wheel/Cash Wheel/Stop"
wait 8
expect log "wheel prize Cash - "
)";

constexpr const char* kCoinPack = R"(frames 2
press "Main Menu/Canvas/TabBar/Store Tab"
wait 0.5
press "Main Menu/Canvas/Store/Packs/coins_small"
wait 1
expect purchase "complete coins_small"
expect GameData.Coins == 1200
)";

const Payment kPayments[] = {
    {"DuelFeeAndPrize", "set GameData.TutorialIndex 3\nset GameData.Coins 1000\n", kDuelWon.c_str(),
     {"Coins", "PlayerWinIndex"}, nullptr},
    // Loading the level list writes the campaign's fresh records before the run, so that only the
    // level's own record changes in it.
    {"LevelReward", "set GameData.TutorialIndex 3\nexpect PveRecordManager.record[2].Status == 0\n", kLevelWon,
     {"Coins", "PveRecords"}, nullptr},
    {"LevelUp",
     "set GameData.TutorialIndex 3\nset GameData.PlayerLevel 4\nset GameData.PlayerExperienceStore 200\n",
     kLevelUp, {"Diamonds", "PlayerLevel", "PlayerExperienceStore"}, nullptr},
    {"GemWheelSpin", "set GameData.TutorialIndex 3\nset GameData.Diamonds 100\n", kGemSpin, kBalancesAndItems,
     nullptr},
    {"FreeWheelSpin", kPastTheTutorial, kFreeSpin, With(kBalancesAndItems, {MiniGame::FreeWheel::kRecordKey}),
     nullptr},
    // Paid at the store, the spin is the player's at once; spun, it has its prize.
    {"CashWheelSpin", kPastTheTutorial, kCashSpin,
     With(kBalancesAndItems, {"CashWheelSpins", Monetize::PurchaseManager::kDeliveredKey}),
     [](PaymentState bought) {
         bought["CashWheelSpins"] = "1";
         bought[Monetize::PurchaseManager::kDeliveredKey] = "1 orders";
         return bought;
     }},
    {"StorePack", kPastTheTutorial, kCoinPack, {"Coins", "Diamonds", Monetize::PurchaseManager::kDeliveredKey},
     nullptr},
    {"ArsenalRifle", "set GameData.TutorialIndex 3\nset GameData.Coins 2500\n", kRifleBought,
     With(kBalancesAndItems, {"EquipingWeaponIndex"}), nullptr},
};

class PaymentCrashTest : public ::testing::TestWithParam<Payment> {
protected:
    PaymentCrashTest() {
        engine::Log::SetEchoToStderr(false);
        RegisterGameTypes();
        const std::string error = RunHere(prepared_.Path().string(), GetParam().prepare);
        EXPECT_EQ(error, "") << "the profile could not be prepared";
    }

    // A copy of the prepared profile to play the payment on.
    void CopyPrepared(const TempDir& data) const {
        std::filesystem::copy(prepared_.Path(), data.Path(), std::filesystem::copy_options::recursive);
        std::ofstream(data.File(kPaymentScript)) << GetParam().script;
    }

    // The next start on the folder: the game settles what a stopped run left, and that is what
    // the payment's state is read from.
    PaymentState Relaunched(const TempDir& data, const std::string& when) const {
        EXPECT_EQ(RunHere(data.Path().string(), "frames 2\n"), "") << when << ": the next start failed";
        EXPECT_EQ(WhatWaits(data.Path().string()), "") << when << ": left waiting after the next start";
        return StateOf(data.Path().string(), GetParam());
    }

    TempDir prepared_{"sniper-crash-profile"};
};

TEST_P(PaymentCrashTest, AKillAtAnyWriteLeavesTheBalanceAndTheRecordAgreeing) {
    const Payment& payment = GetParam();
    const PaymentState before = [&] {
        TempDir data("sniper-crash");
        CopyPrepared(data);
        return Relaunched(data, "without the payment");
    }();

    std::vector<PaymentState> found;  // by kill point; the last one ran to its end
    for (int killAt = 1; killAt <= kMostWrites; ++killAt) {
        TempDir data("sniper-crash");
        CopyPrepared(data);
        const RunEnd end = RunKilledAt(data.Path().string(), killAt);
        ASSERT_NE(end, RunEnd::Failed) << "the payment's run failed:\n" << FileText(data.File(kChildOutput));
        found.push_back(Relaunched(data, "killed at write " + std::to_string(killAt)));
        if (end == RunEnd::Completed) break;
    }
    ASSERT_LT(found.size(), static_cast<std::size_t>(kMostWrites)) << "the run never ended";
    const PaymentState after = found.back();
    ASSERT_NE(before, after) << "the payment changed nothing:" << Describe(after);

    // Every kill leaves one of the states in order, and a later kill never an earlier state.
    std::vector<PaymentState> allowed = {before};
    if (payment.between) allowed.push_back(payment.between(before));
    allowed.push_back(after);
    std::size_t reached = 0;
    for (std::size_t kill = 0; kill < found.size(); ++kill) {
        const auto match = std::find(allowed.begin(), allowed.end(), found[kill]);
        ASSERT_NE(match, allowed.end()) << "killed at write " << kill + 1 << ", the balance and the record disagree:"
                                        << Describe(found[kill]) << "\nbefore the payment:" << Describe(before)
                                        << "\nafter it:" << Describe(after);
        const auto index = static_cast<std::size_t>(match - allowed.begin());
        EXPECT_GE(index, reached) << "killed at write " << kill + 1 << ", a state from before came back";
        reached = index;
    }
    std::cout << payment.name << ": killed at each of " << found.size() - 1
              << " write points (store commits, file steps, SQLite writes and syncs)\n";
}

INSTANTIATE_TEST_SUITE_P(Payments, PaymentCrashTest, ::testing::ValuesIn(kPayments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
