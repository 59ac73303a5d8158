/*
 * Checks that static stores return to their start-up state when a new run begins. Each row of
 * kStores pairs a step that dirties one store with a question whether it reads as at the start.
 * The parameterised test dirties the store, proves the dirt can be seen, dirties it again, opens
 * the preferences as the next run and asks once more. A closing test holds the table against the
 * names in engine::RunState. The rows share one listener and a few static objects, which live
 * until the process ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "engine/system/Network.h"
#include "engine/system/RunState.h"
#include "engine/core/WallClock.h"
#include "game/audio/AudioControl.h"
#include "game/audio/AudioMix.h"
#include "game/data/GameData.h"
#include "game/data/KeyBindings.h"
#include "game/data/LevelAsset.h"
#include "game/data/AccessibilitySettings.h"
#include "game/data/LanguageSetting.h"
#include "game/data/LevelList.h"
#include "game/data/PlayerSettings.h"
#include "game/data/RenderQuality.h"
#include "game/data/PveRecordManager.h"
#include "game/data/ReadCSV.h"
#include "game/meta/PlayerLevelUp.h"
#include "game/modes/pve/LevelSelectPopup.h"
#include "game/modes/pve/PveCtrl.h"
#include "game/modes/pvp/ModeCtrl.h"
#include "game/modes/pvp/RivalInfo.h"
#include "game/services/AdManager.h"
#include "game/shooting/GameManager.h"
#include "game/shooting/PvpEventCtrl.h"
#include "game/shooting/ScopeMagnification.h"
#include "game/shooting/ballistics/BulletDemo.h"
#include "game/shooting/ballistics/Wind.h"
#include "game/modes/pvp/RoomManager.h"
#include "game/ui/MenuStateCtrl.h"
#include "game/ui/PopupHub.h"
#include "game/ui/TutorialManager.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/HandOver.h"
#include "sdk/core/ServiceThread.h"
#include "sdk/haptics/Haptics.h"
#include "sdk/social/Social.h"
#include "sdk/store/Store.h"
#include "sdk/haptics/Haptics.h"
#include "uifw/RectTransform.h"
#include "uifw/text/SystemLanguage.h"
#include "uifw/text/Translations.h"
#include "support/engine/ContentFixture.h"
#include "support/engine/PrefsFileFixture.h"
#include "support/engine/TempDir.h"

namespace {

// Hears the shot bus and the coin balance, to show that a reset leaves no subscriber behind.
struct Ear : BalanceChangeListener {
    void OnBalanceChange(Currency) override { ++heard; }
    void Fired(std::string_view, const Pvp::EventArgs&) { ++heard; }
    int heard = 0;
};

// The static instance outlives each case, so a subscription that survived a reset would still
// reach a live object and show up in the count. Because it is shared, a check sets heard to 0
// before it provokes an event.
Ear& TheEar() {
    static Ear ear;
    return ear;
}

// A list of one sound level, for the stores that refer to the levels of a list.
const Pve::LevelList& OneLevelList() {
    // Parsed once, on first use, and kept until the process ends, so a reference that a store
    // holds into the list stays valid from one case to the next. A parse error is reported as a
    // test failure with its text.
    static const std::unique_ptr<Pve::LevelList> list = [] {
        std::string error;
        auto read = Pve::LevelList::FromJson("One", nlohmann::json::parse(R"({"levels": [{"level": 1, "gameWinCond": 10,
            "star1Cond": 10, "star2Cond": 20, "star3Cond": 30, "reward": 5, "allowShotLimit": true, "shotLimit": 3,
            "allowTimeLimit": false, "timeLimit": 0, "targetNum": 1, "isRTtoTarget": false, "targetType": "Target",
            "vW": 0, "recommendedScope": 0}]})"), "One.json", error);
        if (!read) ADD_FAILURE() << error;
        return read;
    }();
    return *list;
}

// Components outside any world, for the singletons' handles to point at.
template <class T>
T& Unplaced() {
    // One default-made object for each type T, created on first use. The checks on the handles ask
    // only whether they are set, so an address that stays valid is enough.
    static T component;
    return component;
}

// One static store: how a run leaves it, and whether it reads as at the start of a run.
struct StoreCase {
    const char* name;  // as registered
    // Called twice within a test, so it must also work on a store that is already dirty.
    std::function<void()> dirty;
    // May use up what it looks for or write to the store, so its answer holds for one call after a
    // dirty step.
    std::function<bool()> isFirst;
};
// GoogleTest finds this overload through the argument's namespace and prints the name in its
// messages instead of the bytes of the struct.
void PrintTo(const StoreCase& store, std::ostream* out) { *out << store.name; }

// What a fresh profile reads: the system's language, else the default.
std::string FreshLanguage() {
    // Asking the environment keeps the expectation in step with the machine the tests run on. The
    // LanguageSetting row also uses the result to pick a language that differs from it: zh-Hans
    // where a fresh profile reads en, and en anywhere else.
    const std::string system = uifw::SystemLanguage::FromEnvironment(uifw::Translations::Shipped());
    return system.empty() ? uifw::Translations::kDefaultLanguage : system;
}

// Rows stand in plain character order, capitals before small letters, which is why engine::Network
// follows Wind. A new row has to go to its sorted place, not to the end. The lambdas run only when
// a test calls them, so building the table changes no store.
const StoreCase kStores[] = {
    // The next run's store is empty, and its UI starts at the full size until the settings apply.
    {"AccessibilitySettings", [] { AccessibilitySettings::SetUiScale(140); },
     [] {
         return AccessibilitySettings::UiScale() == AccessibilitySettings::kDefaultUiScale &&
                uifw::RectTransform::PlayerScale() == 1;
     }},
    {"AudioControl",
     [] {
         AudioControl::StopAudioAll();
         AudioControl::InToPvPRoom();
         AudioControl::audioSource = &Unplaced<engine::AudioSource>();
     },
     [] {
         return AudioControl::isMain && !AudioControl::isPvp && !AudioControl::isPve && !AudioControl::isCloseAll &&
                !AudioControl::audioSource;
     }},
    {"AudioMix",
     [] {
         AudioMix::SetMusicVolume(0.3f);
         AudioMix::SetEffectsVolume(0.4f);
         AudioMix::SetMusicDucked(true);
     },
     [] {
         // The volumes are read by applying the mix to a new AudioSystem and asking its groups;
         // ducking is asked of the mix itself. The system is local, so the check leaves nothing
         // behind in it.
         engine::AudioSystem audio;
         AudioMix::ApplyTo(audio);
         return !AudioMix::IsMusicDucked() && audio.GroupVolume(AudioMix::kMusicGroup) == 1 &&
                audio.GroupVolume(AudioMix::kEffectsGroup) == 1;
     }},
    {"BulletDemo",
     [] {
         BulletDemo::g = 9.8f;
         BulletDemo::ValueAwake = 850;
         BulletDemo::ValueWind = 7;
         BulletDemo::ResistAngle = 4;
     },
     [] {
         return BulletDemo::g == 1 && BulletDemo::ValueAwake == 100 && BulletDemo::ValueWind == 2 &&
                BulletDemo::ResistAngle == 1;
     }},
    {"GameData",
     [] {
         GameData::SetCoins(999);
         BalanceChangeListener* ear[] = {&TheEar()};
         GameData::addCoinListener(ear);
     },
     [] {
         // The balance is read first and then written back unchanged, so the check itself does not
         // move it. After the dirty step it reads 999 and the row counts as dirty; an empty store
         // gives 200.
         const int coins = GameData::Coins();  // from the new run's (empty) store
         TheEar().heard = 0;
         GameData::SetCoins(coins);
         return coins == 200 && TheEar().heard == 0;
     }},
    {"GameManager", [] { GameManager::single().isFire = true; },
     [] { return !GameManager::single().isFire && !GameManager::single().IsLive(); }},
    {"KeyBindings", [] { KeyBindings::Bind(KeyBindings::Action::Reload, "G"); },
     [] { return KeyBindings::KeyOf(KeyBindings::Action::Reload) == "R"; }},  // the next run's store is empty
    {"LanguageSetting", [] { LanguageSetting::Choose(FreshLanguage() == "en" ? "zh-Hans" : "en"); },
     [] { return LanguageSetting::Language() == FreshLanguage(); }},  // the next run's store is empty
    {"Monetize::AdManager",
     [] {
         Monetize::AdManager::s_instance = &Unplaced<Monetize::AdManager>();
         Monetize::AdManager::IsInitialized = true;
         // Empty callbacks are enough, since the check asks only whether a handler is set and does
         // not call it.
         Monetize::AdManager::ShowRvAction = [](std::function<void()>, std::function<void()>) {};
     },
     [] {
         return !Monetize::AdManager::s_instance && !Monetize::AdManager::IsInitialized &&
                !Monetize::AdManager::ShowRvAction;
     }},
    {"PlayerInfo::RivalInfo", [] { PlayerInfo::RivalInfo::Instance = &Unplaced<PlayerInfo::RivalInfo>(); },
     [] { return !PlayerInfo::RivalInfo::Instance; }},
    {"PlayerLevelUp", [] { PlayerLevelUp::isShow = true; }, [] { return !PlayerLevelUp::isShow; }},
    {"PlayerSettings", [] { PlayerSettings::SetMusicVolume(5); },
     [] { return PlayerSettings::MusicVolume() == PlayerSettings::kDefaultMusicVolume; }},  // the next run's store is empty
    {"PopupHub", [] { PopupHub::Instance = &Unplaced<PopupHub>(); }, [] { return !PopupHub::Instance; }},
    {"Pve::LevelAsset", [] { Pve::LevelAsset::CurrentLevelAsset = Pve::LevelRef(&OneLevelList().levels()[0]); },
     [] { return !Pve::LevelAsset::CurrentLevelAsset; }},
    {"Pve::PveCtrl", [] { Pve::PveCtrl::Instance = &Unplaced<Pve::PveCtrl>(); }, [] { return !Pve::PveCtrl::Instance; }},
    {"Pve::PveRecordManager", [] { Pve::PveRecordManager::CompleteRecord(1, 3); },
     [] {
         // The dirty step completes record 1, but the trace is looked for in record 2, which must
         // be Locked again after the reset. A missing record 2 counts as not reset.
         const Pve::PveRecord* second = Pve::PveRecordManager::GetPveRecord(2);
         return second && second->Status == Pve::LevelStatus::Locked;
     }},
    {"Pvp::ModeCtrl",
     [] {
         Pvp::ModeCtrl::Instance = &Unplaced<Pvp::ModeCtrl>();
         Pvp::ModeCtrl::s_isPlayerFirst = true;
     },
     [] { return !Pvp::ModeCtrl::Instance && !Pvp::ModeCtrl::s_isPlayerFirst; }},
    {"Pvp::PvpEventCtrl",
     [] {
         Pvp::PvpEventCtrl::SubscribePlayerFire(Pvp::PvpEventCtrl::FireHandler::Bind(&TheEar(), &Ear::Fired));
         Pvp::PvpEventCtrl::NotifyPlayerFire();
     },
     [] {
         // The count is taken before the check fires a shot of its own, so that shot cannot enter
         // it. The shot then finds out whether the ear is still subscribed.
         const bool uncounted = Pvp::PvpEventCtrl::PublishedCount() == 0;
         TheEar().heard = 0;
         Pvp::PvpEventCtrl::NotifyPlayerFire();
         return uncounted && TheEar().heard == 0;
     }},
    {"Pvp::RoomManager",
     [] {
         Pvp::RoomManager::CurrentRoomSetting = Pvp::RoomSetting{2, 500, 3, 1, 5, 800, 1.0f, 4.0f};
         Pvp::RoomManager::currentWindSpeed = 3.5f;
         Pvp::RoomManager::currentPointerDirection = 120;
         Pvp::RoomManager::RoomSettings.push_back(Pvp::RoomSetting{1, 100, 0, 0, 0, 100, 0.0f, 1.0f});
     },
     [] {
         return !Pvp::RoomManager::CurrentRoomSetting && Pvp::RoomManager::currentWindSpeed == 0 &&
                Pvp::RoomManager::currentPointerDirection == 0 && Pvp::RoomManager::RoomSettings.empty();
     }},
    {"ReadCSV",
     [] {
         ReadCSV::gunConfig.assign(3, GunConfig{"test", 100, 1, 1, 1, 1});
         ReadCSV::gradeConfigList.resize(2);
         ReadCSV::playerSetUpList.resize(2);
         ReadCSV::historyList.push_back(RecordConfig{"2024:6:1", "Rival", "3:1", true});
     },
     [] {
         return ReadCSV::gunConfig.empty() && ReadCSV::gradeConfigList.empty() && ReadCSV::playerSetUpList.empty() &&
                ReadCSV::historyList.empty() && ReadCSV::StartupError().empty();
     }},
    {"RenderQuality", [] { RenderQuality::Set(RenderQuality::Level::Low); },
     [] { return !RenderQuality::Chosen(); }},  // the next run's store is empty
    {"ScopeMagnification",
     [] {
         const ContentFixture content;  // a table read once stays for the run
         // The table has five rows because one with fewer scopes is refused. Each row says 3, a
         // value the shipped table does not give for scope 0, so the two sources can be told
         // apart.
         content.Write("resources/ScopeConfig.csv", "Scope,Name,Magnification\n0,A,3\n1,B,3\n2,C,3\n3,D,3\n4,E,3\n");
         // This call makes the table be read while the test's own folder is in use. The folder
         // goes away with the lambda, but the 3 that was read stays, so the check sees 3 instead
         // of 2.5 until the store is reset.
         ScopeMagnification::Magnification(0);
     },
     [] { return ScopeMagnification::Magnification(0) == 2.5f; }},  // the shipped table, read afresh
    {"TutorialManager", [] { TutorialManager::Instance = &Unplaced<TutorialManager>(); },
     [] { return !TutorialManager::Instance; }},
    {"UiCtrl::MenuStateCtrl", [] { UiCtrl::MenuStateCtrl::Instance = &Unplaced<UiCtrl::MenuStateCtrl>(); },
     [] { return !UiCtrl::MenuStateCtrl::Instance; }},
    {"UiCtrl::Popup::LevelSelectPopup",
     [] { UiCtrl::Popup::LevelSelectPopup::ListCampaign(Pve::LevelListRef(&OneLevelList())); },
     [] { return UiCtrl::Popup::LevelSelectPopup::LevelAssets().empty(); }},
    {"Wind",
     [] {
         Wind::speed = 2.5f;
         Wind::pointerDirection = 40;
     },
     [] { return Wind::speed == 0 && Wind::pointerDirection == 0; }},
    {"engine::Network", [] { engine::Network::SetReachability(engine::NetworkReachability::NotReachable); },
     [] { return engine::Network::reachability() == engine::NetworkReachability::ViaLocalAreaNetwork; }},
    {"engine::WallClock",
     [] { engine::WallClock::Set(*engine::LocalDateTime::ParseIso("2001-01-01T00:00:00", std::chrono::minutes(0))); },
     [] { return engine::WallClock::Now().Date() > std::chrono::local_days(std::chrono::year(2020) / 1 / 1); }},
    {"sdk::Analytics",
     [] {
         sdk::Analytics::CheckAndFixDependenciesAsync(nullptr);
         // The answer to the request comes with the service clock, so time has to move before a
         // default instance exists. The step is relative to Now(), so the second dirty call moves
         // the clock forward again instead of setting it to the same time.
         sdk::ServiceClock::AdvanceTo(sdk::ServiceClock::Now() + 1);
     },
     [] { return !sdk::Analytics::DefaultInstance(); }},
    {"sdk::HandOver", [] { sdk::HandOver::Post([] { TheEar().heard = 1; }); },
     [] {
         // The order matters: Pending() must be read before Drain() empties the queue. Draining
         // then runs whatever was left, and a surviving post would set heard to 1. Since the check
         // itself removes the post, this row relies on the test dirtying the store again.
         const bool empty = sdk::HandOver::Pending() == 0;
         TheEar().heard = 0;
         sdk::HandOver::Drain();
         return empty && TheEar().heard == 0;
     }},
    {"sdk::Haptics", [] { sdk::Haptics::SetEnabled(false); }, [] { return sdk::Haptics::IsEnabled(); }},
    {"sdk::ServiceClock", [] { sdk::ServiceClock::AdvanceTo(12.5); }, [] { return sdk::ServiceClock::Now() == 0; }},
    {"sdk::Social", [] { sdk::Social::SetUserCancels(true); },
     [] { return !sdk::Social::UserCancels() && !sdk::Social::IsInitialized(); }},
    {"sdk::ads::AdNetwork",
     [] {
         sdk::ads::AdNetwork::SetReady(false);
         sdk::ads::AdNetwork::SetViewer(sdk::ads::Viewer::CloseEarly);
     },
     [] { return sdk::ads::AdNetwork::ready() && sdk::ads::AdNetwork::viewer() == sdk::ads::Viewer::Watch; }},
    {"sdk::store::Store",
     [] {
         sdk::store::Store::SetOutcome(sdk::store::Outcome::Cancel);
         sdk::store::Store::Purchase("coins_small", nullptr);
     },
     [] {
         return sdk::store::Store::outcome() == sdk::store::Outcome::Player && !sdk::store::Store::Confirmation();
     }},
    {"uifw::Translations", [] { uifw::Translations::Use("zh-Hans"); },
     [] { return uifw::Translations::Language() == uifw::Translations::kDefaultLanguage; }},
};

// A run that used the stores, then the next run with a store of its own.
class RunStateResetTest : public ::testing::TestWithParam<StoreCase> {
protected:
    // The first run opens its preferences the same way as the next one does, so what an earlier
    // test left in a store is not mistaken for this case's dirt. The folders already exist here,
    // because members are built before the constructor's body runs.
    RunStateResetTest() {
        engine::Log::SetEchoToStderr(false);
        OpenPrefsAsNextRun(firstRun_.File("prefs.sqlite"));
    }
    // Leaves the stores reset for whichever test follows. The preferences are closed here, before
    // the folders that hold their files are destroyed, because members go only after this body has
    // run.
    ~RunStateResetTest() override {
        engine::RunState::ResetAll();
        engine::Prefs::Close();
    }

    // Uses a second folder, so nothing saved by the first run can be read back: a value that still
    // shows afterwards was kept in memory. Opening the preferences is the only step between the
    // dirt and the final check, so the reset has to come with it.
    void StartNextRun() {
        OpenPrefsAsNextRun(nextRun_.File("prefs.sqlite"));
    }

    TempDir firstRun_{"sniper-first-run"};
    TempDir nextRun_{"sniper-next-run"};
};

TEST_P(RunStateResetTest, TheNextRunFindsTheStoreAsAtStartUp) {
    GetParam().dirty();
    // Without this check a row could pass while proving nothing: if its dirty step left the store
    // as at the start, the last expectation would hold even with no reset at all.
    ASSERT_FALSE(GetParam().isFirst()) << "the case does not dirty " << GetParam().name;
    // Repeated because the question above may have cleaned the store, as draining the hand-over
    // queue does.
    GetParam().dirty();
    StartNextRun();
    EXPECT_TRUE(GetParam().isFirst());
}

INSTANTIATE_TEST_SUITE_P(Stores, RunStateResetTest, ::testing::ValuesIn(kStores), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest allows only letters, digits and underscores in these names, so each colon is
    // replaced: Pvp::ModeCtrl becomes Pvp__ModeCtrl.
    std::replace(name.begin(), name.end(), ':', '_');
    return name;
});

// A store that registers without a case here, or a case whose store never registered, fails.
TEST(RunStateRegistryTest, EveryRegisteredStoreHasACaseAndEveryCaseIsRegistered) {
    std::vector<std::string> cases;
    for (const StoreCase& store : kStores) cases.push_back(store.name);
    // The lists are compared element by element, so a doubled name or a row in the wrong place
    // fails too, even when both sides hold the same names.
    EXPECT_EQ(engine::RunState::Names(), cases);
}

}  // namespace
