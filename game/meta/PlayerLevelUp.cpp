/*
 * Credits pending experience on the main menu and shows what it brought. A return to the menu sets
 * isShow; LateUpdate calls Check about once a second, which waits for that flag, a visible menu
 * view and some pending experience. Check then has AddExperience climb the ladder, and GetReward
 * pays each passed row and queues its window. ShowNextWindow opens the queue one by one, each
 * window's hiding calling it again.
 */
#include "game/meta/PlayerLevelUp.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/inspect/Inspector.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "game/audio/AudioControl.h"
#include "game/audio/AudioManager.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/data/SaturatingSum.h"
#include "game/meta/LevelUpConfig.h"
#include "uifw/text/Translations.h"
#include "uifw/widgets/ShowText.h"

namespace {

// isShow is static and outlives the component, so a new run has to clear it or it would start
// already armed.
const engine::RunState::Registration playerLevelUpRunState("PlayerLevelUp", [] { PlayerLevelUp::isShow = false; });

bool IsLadderRow(int level) {
    return level >= 0 && static_cast<std::size_t>(level) < ReadCSV::playerSetUpList.size();
}

// The level must have passed IsLadderRow, since the list is indexed here without a check.
const PlayerSetUpConfig& LadderRow(int level) { return ReadCSV::playerSetUpList[static_cast<std::size_t>(level)]; }

}  // namespace

void PlayerLevelUp::Awake() {
    // The listener base is private, so the conversion to its pointer has to happen inside the
    // class.
    MenuReturnListener* self = this;
    AudioControl::MenuReturnListeners().Add({&self, 1});
}

// The listener list would otherwise keep a pointer to a destroyed component.
void PlayerLevelUp::OnDestroy() { AudioControl::MenuReturnListeners().Remove(this); }

void PlayerLevelUp::OnMenuReturn() { isShow = true; }

void PlayerLevelUp::Start() {
    GameData::SetPlayerExperience(kFirstPendingExperience);
    isShow = false;
}

void PlayerLevelUp::LateUpdate() {
    if (engine::Time::time() <= time) return;
    Check();
    // Set after the check and counted from now: a check at 10.5 s allows the next one once the
    // clock has passed 11.5 s. As `time` is also a content field, a larger starting value delays
    // the first check.
    time = engine::Time::time() + 1;
}

void PlayerLevelUp::Check() {
    // The quiet conditions come first, so the warning about the window appears only when there is
    // something to credit. The pending experience then stays as it is, and the next check tries
    // again.
    if (!AudioControl::isMain || GameData::PlayerExperience() == 0) return;
    if (!levelUp.Get()) {
        engine::Log::Warning(kMissingWindowWarning);
        return;
    }
    if (!LostName() || !isShow) return;
    // Read before the transaction zeroes it, because the gain text still needs the amount
    // afterwards.
    const int credited = GameData::PlayerExperience();
    {
        const auto crediting = GameData::Transaction();  // the pending amount goes as the levels come
        AddExperience(credited);
        GameData::SetPlayerExperience(0);
    }
    isShow = false;
    // An earlier ShowGain may still be waiting to clear the text. Left running, one started two
    // seconds ago would wipe the new gain after two seconds instead of four.
    StopAllCoroutines();
    StartCoroutine(ShowGain(credited));
}

void PlayerLevelUp::SayReached(uifw::Text& text, int level) {
    uifw::Translations::SayOn(text, "You reached level {0}", {std::to_string(level)});
}

engine::Routine PlayerLevelUp::ShowGain(int experience) {
    uifw::SayText(gainText, "+{0} XP", {std::to_string(experience)});
    co_await engine::WaitForSeconds{kGainShownSeconds};
    // The text is looked up again because it may have been destroyed during the wait.
    if (uifw::Text* shown = gainText.Get()) shown->text.clear();
}

// Climbs while the experience is more than the row needs; exactly enough does not pass it. The
// last row has no row after it to climb to, so there the rest is kept as stored experience. The
// diamonds, the level and the stored experience are one commit.
void PlayerLevelUp::AddExperience(int experience) {
    const auto levelUp = GameData::Transaction();
    int level = GameData::PlayerLevel();
    int stored = SaturatingSum(GameData::PlayerExperienceStore(), experience, "PlayerExperienceStore");
    // With rows that need 100, 200 and 300, level 0 and 250 stored: 250 is more than 100, so 150
    // is left at level 1, and 150 does not pass 200. The first condition keeps the climb from
    // going past the last row.
    while (IsLadderRow(level + 1) && stored > LadderRow(level).LevelUp) {
        stored -= LadderRow(level).LevelUp;
        // Called before the level rises, so the reward is that of the row being left.
        GetReward(level);
        ++level;
    }
    // The ladder test comes first so that a stored level beyond the rows is not used as an index.
    // After a normal climb neither part holds; on the last row the second does once the experience
    // exceeds its need. The flag limits the warning to once for each component.
    const bool wouldClimbOn = !IsLadderRow(level) || stored > LadderRow(level).LevelUp;
    if (wouldClimbOn && !toldTopOfLadder_) {
        toldTopOfLadder_ = true;
        engine::Log::Warning("level " + std::to_string(level) + " is the top of the level ladder (" +
                             std::to_string(ReadCSV::playerSetUpList.size()) + " rows); " + std::to_string(stored) +
                             " experience is kept as stored");
    }
    GameData::SetPlayerLevel(level);
    GameData::SetPlayerExperienceStore(stored);
}

void PlayerLevelUp::GetReward(int rewardIndex) {
    if (!IsLadderRow(rewardIndex)) return;
    const PlayerSetUpConfig& row = LadderRow(rewardIndex);
    // Any other reward ends here with no window, but AddExperience still raises the level.
    if (row.Rewards != "Gem") return;
    // Passing row 4 means reaching level 5, hence the one added for the window's text.
    waitingWindows_.push_back({rewardIndex + 1, "+" + std::to_string(row.RewardCount)});
    // While a window is open the new entry just waits in the queue. The payment below does not
    // depend on the window, so the diamonds come even if it cannot be shown.
    if (!windowOpen_) ShowNextWindow();
    GameData::AddToBalance(Currency::Diamonds, row.RewardCount);
    AudioManager::PlayIfPresent("GetDiamond");
}

bool PlayerLevelUp::LostName() const {
    // Empty handles are skipped, and an empty list means that no view is visible, which holds back
    // the crediting.
    for (const engine::Handle<uifw::View>& view : loseNameList)
        if (const uifw::View* shown = view.Get(); shown && shown->isVisible()) return true;
    return false;
}

// One window at a time: the next one opens when the one before has gone.
void PlayerLevelUp::ShowNextWindow() {
    // Cleared before the early return, so that once the queue is empty the next reward opens its
    // window directly.
    windowOpen_ = false;
    const engine::Template* window = levelUp.Get();
    if (waitingWindows_.empty() || !window) return;
    engine::GameObject* copy = engine::Instantiate(*window, &transform());
    // Copied before the erase, which would leave a reference to the front entry invalid.
    const LevelUpWindow next = waitingWindows_.front();
    waitingWindows_.erase(waitingWindows_.begin());
    auto* popup = copy ? copy->GetComponent<uifw::Popup>() : nullptr;
    if (!popup) {
        engine::Log::Warning("the level-up window has no Popup; its reward " + next.reward + " is paid without it");
        if (copy) engine::Destroy(copy);
        // This entry has already left the queue, so the calls end at the latest when the queue is
        // empty.
        return ShowNextWindow();
    }
    // A window without a LevelUpConfig still opens, only without its texts filled in.
    if (auto* config = copy->GetComponent<LevelUpConfig>()) {
        uifw::ShowText(config->diamondText, next.reward);
        if (uifw::Text* reached = config->levelText.Get()) SayReached(*reached, next.reachedLevel);
    }
    // The handle, unlike a plain pointer, can tell when this component was destroyed before the
    // popup finished hiding.
    popup->SetHideFinishedAction([self = engine::Handle<PlayerLevelUp>(this)] {
        if (PlayerLevelUp* levelUpper = self.Get()) levelUpper->ShowNextWindow();
    });
    windowOpen_ = true;
}

void PlayerLevelUp::RegisterInspectables() {
    engine::Inspector::Register("PlayerLevelUp.isShow",
                                [](engine::Inspector::Indices) -> std::optional<engine::InspectValue> { return isShow; });
}
