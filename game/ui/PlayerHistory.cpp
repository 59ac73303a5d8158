/*
 * Fills the profile page when it is enabled and removes the history rows when it is disabled.
 * Level and experience come from GameData, the level ladder and the duels from ReadCSV, so both
 * tables must be loaded before the page opens. childList ties the two halves together: it holds
 * the spawned rows for ClearChildText and numbers them as they are made.
 */
#include "game/ui/PlayerHistory.h"

#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "uifw/text/Translations.h"
#include "uifw/widgets/ShowText.h"

namespace {
const engine::Color kWinColour{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
const engine::Color kFailColour{1, 0, 0, 1};
}  // namespace

void PlayerHistory::Describe(engine::FieldSet<PlayerHistory>& fields) {
    fields.Field("NameText", &PlayerHistory::NameText)
        .Field("LevelText", &PlayerHistory::LevelText)
        .Field("childPrefab", &PlayerHistory::childPrefab)
        .Field("historyParent", &PlayerHistory::historyParent)
        .Field("progressor", &PlayerHistory::progressor)
        .Field("progressText", &PlayerHistory::progressText)
        .Field("childList", &PlayerHistory::childList);
}

void PlayerHistory::OnEnable() {
    if (!NameText) Warn("NameText");
    ShowLevel();
    if (!historyParent) Warn("historyParent");
    else if (!childPrefab) Warn("childPrefab");
    else SpawenChildText(historyParent.Get(), childPrefab.Get());
    ShowExperience();
}

// Without this the next visit would add a second set of rows below the first.
void PlayerHistory::OnDisable() { ClearChildText(); }

void PlayerHistory::ShowLevel() {
    if (!LevelText.Get()) Warn("LevelText");
    uifw::SayText(LevelText, "LV.{0}", {std::to_string(GameData::PlayerLevel())});
}

void PlayerHistory::ShowExperience() {
    uifw::ProgressBar* bar = progressor.Get();
    if (!bar) return Warn("progressor");
    const int level = GameData::PlayerLevel();
    const std::string gathered = std::to_string(GameData::PlayerExperienceStore());
    uifw::Text* numbers = progressText.Get();
    // The level is itself the index into the ladder: with 30 entries, level 29 is the last one
    // found and level 30 shows a full bar with the gathered number alone.
    if (level < 0 || static_cast<std::size_t>(level) >= ReadCSV::playerSetUpList.size()) {
        engine::Log::Warning("player level " + std::to_string(level) + " is past the level ladder; the bar shows full");
        bar->SetValue(1);
        uifw::ShowText(numbers, gathered);
        return;
    }
    const int needed = ReadCSV::playerSetUpList[static_cast<std::size_t>(level)].LevelUp;
    uifw::ShowText(numbers, gathered + " / " + std::to_string(needed));
    // Keeps the division below from a zero or negative divisor.
    if (needed <= 0) {
        engine::Log::Warning("level " + std::to_string(level) + " needs no experience; the bar shows full");
        bar->SetValue(1);
        return;
    }
    // Both sides become floats first, as whole-number division would give 0 until the bar is full:
    // 35 of 100 gives 0.35.
    bar->SetValue(static_cast<float>(GameData::PlayerExperienceStore()) / static_cast<float>(needed));
}

// Appends one row per record and clears nothing itself; a second call without ClearChildText
// between adds the records again.
void PlayerHistory::SpawenChildText(engine::GameObject* parent, const engine::Template* child) {
    if (!parent || !child) return;
    for (const RecordConfig& entry : ReadCSV::historyList) {
        engine::GameObject* row = engine::Instantiate(*child, &parent->transform());
        if (!row) return;
        // The row is not in childList yet, hence the + 1: the first is "Row 1".
        row->SetName("Row " + std::to_string(childList.size() + 1));  // oldest first, so each can be named
        for (uifw::Text* text : row->GetComponentsInChildren<uifw::Text>(true)) {
            // The template's texts are told apart by their objects' names, so renaming one in the
            // content leaves it unfilled; texts of other names keep what the template gave.
            const std::string& name = text->gameObject().name();
            if (name == "Date") text->text = entry.date;
            else if (name == "Name") uifw::Translations::SayOn(*text, "VS {0}", {entry.name});
            else if (name == "Score") text->text = entry.scores;
            else if (name == "isWin") {
                text->text = entry.isWin ? "Win" : "Fail";
                text->color = entry.isWin ? kWinColour : kFailColour;
            }
        }
        childList.emplace_back(row);
    }
}

void PlayerHistory::ClearChildText() {
    // Destroys the objects before dropping the handles, the only record of the rows kept here.
    for (const auto& row : childList) engine::Destroy(row.Get());
    childList.clear();
}

void PlayerHistory::Warn(std::string_view missing) const {
    engine::Log::Warning("PlayerHistory on \"" + gameObject().name() + "\": no " + std::string(missing) +
                         " is set in the scene");
}
