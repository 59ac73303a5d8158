#include "game/shooting/GameManager.h"

#include <chrono>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/WallClock.h"
#include "engine/inspect/Inspector.h"
#include "engine/system/RunState.h"
#include "game/audio/AudioControl.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/services/Tracking.h"

namespace {

// Stand-ins are never attached to an object, so they never count as live. A manager that goes
// away hands its last permission to a fresh stand-in instead of leaving `single` dangling.
std::unique_ptr<GameManager>& StandIn() {
    static std::unique_ptr<GameManager> standIn = std::make_unique<GameManager>();
    return standIn;
}

GameManager*& Current() {
    static GameManager* current = StandIn().get();
    return current;
}

// The day on the game's calendar, the one the wheels count their days by.
std::string TodayAsText() {
    const std::chrono::year_month_day today{engine::WallClock::Now().Date()};
    return std::to_string(static_cast<int>(today.year())) + ":" + std::to_string(static_cast<unsigned>(today.month())) +
           ":" + std::to_string(static_cast<unsigned>(today.day()));
}

// A new run starts with a fresh stand-in, as at start-up.
void FreshStandIn() {
    StandIn() = std::make_unique<GameManager>();
    Current() = StandIn().get();
}

const engine::RunState::Registration gameManagerRunState("GameManager", &FreshStandIn);

bool IsWinMilestone(int winIndex) { return winIndex == 1 || winIndex == 3 || winIndex == 5 || winIndex == 10; }

}  // namespace

GameManager& GameManager::single() { return *Current(); }

bool GameManager::IsLive() const {
    if (this == StandIn().get() || !IsAlive()) return false;
    const engine::Scene* scene = gameObject().scene();
    return scene && scene->isLoaded();
}

void GameManager::Awake() {
    // While a live manager is current, a second one waking up does not take its place.
    if (!single().IsLive()) Current() = this;
}

void GameManager::OnEnable() { AudioControl::StopAudioAll(); }

void GameManager::Start() { isFire = true; }

void GameManager::OnDestroy() {
    AudioControl::ReturnMainRoom();
    // A manager that never became current, or was already replaced, must not disturb the one in
    // charge.
    if (Current() != this) return;
    auto standIn = std::make_unique<GameManager>();
    // The permission carries over, so code asking single().isFire after the scene is gone still
    // reads the last value.
    standIn->isFire = isFire;
    StandIn() = std::move(standIn);
    Current() = StandIn().get();
}

void GameManager::AddHistory(const std::string& enemyName, int scores, int enemyScores) {
    auto& history = ReadCSV::historyList;
    if (history.size() >= ReadCSV::kHistoryLimit) history.erase(history.begin());

    RecordConfig entry;
    entry.date = TodayAsText();
    entry.name = enemyName;
    entry.scores = std::to_string(scores) + ":" + std::to_string(enemyScores);
    entry.isWin = enemyScores < scores;
    // The win count and the row go with the payout of the settlement that calls this.
    const auto record = GameData::Transaction();
    if (entry.isWin) {
        const int winIndex = GameData::PlayerWinIndex();
        if (IsWinMilestone(winIndex))
            Tracking::Tracking::Track("PVPWin" + std::to_string(winIndex), std::to_string(winIndex));
        GameData::SetPlayerWinIndex(winIndex + 1);
    }
    history.push_back(std::move(entry));
    ReadCSV::SaveHistory();  // once the transaction commits: a game killed after the duel still has it
}

void GameManager::RegisterInspectables() {
    engine::Inspector::Register(
        "GameManager.single.isFire", [](engine::Inspector::Indices) -> std::optional<engine::InspectValue> {
            return single().isFire;
        },
        [](engine::Inspector::Indices, const engine::InspectValue& value) -> std::string {
            const auto flag = engine::InspectAsBool(value);
            if (!flag) return "expected true or false";
            // The manager is looked up on each write, so the entry follows a change of scene. An
            // empty string reports success.
            single().isFire = *flag;
            return {};
        });
}
