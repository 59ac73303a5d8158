#include "game/data/LevelList.h"

#include <cmath>

#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadContext.h"
#include "game/meta/arsenal/Loadout.h"

namespace Pve {
namespace {

const engine::FieldSet<LevelAsset>& LevelFields() {
    static const engine::FieldSet<LevelAsset> fields = [] {
        engine::FieldSet<LevelAsset> set;
        LevelAsset::Describe(set);
        return set;
    }();
    return fields;
}

// Every field is named, so that a misspelt or forgotten one is caught rather than left at 0.
std::string MissingField(const nlohmann::json& record) {
    for (const auto& field : LevelFields().fields())
        if (!field.inspectOnly && !record.contains(field.name)) return field.name + ": missing";
    return {};
}

// What makes a level unplayable or its rating meaningless; empty when the level is sound.
std::string LevelFault(const LevelAsset& level, int expectedNumber) {
    const auto n = [](auto value) { return std::to_string(value); };
    if (level.level != expectedNumber)
        return "level: " + n(level.level) + " where level " + n(expectedNumber) +
               " belongs (levels run 1, 2, 3, ... without gaps or repeats)";
    if (level.star1Cond <= 0) return "star1Cond: " + n(level.star1Cond) + " is not above 0";
    if (level.star2Cond <= level.star1Cond)
        return "star2Cond: " + n(level.star2Cond) + " is not above star1Cond " + n(level.star1Cond);
    if (level.star3Cond <= level.star2Cond)
        return "star3Cond: " + n(level.star3Cond) + " is not above star2Cond " + n(level.star2Cond);
    // The level ends at the three-star score, so a win needs no more than that.
    if (level.gameWinCond <= 0 || level.gameWinCond > level.star3Cond)
        return "gameWinCond: " + n(level.gameWinCond) + " is not between 1 and star3Cond " + n(level.star3Cond);
    if (level.allowShotLimit == level.allowTimeLimit)
        return std::string("allowShotLimit and allowTimeLimit: exactly one of them is true, found both ") +
               (level.allowShotLimit ? "true" : "false");
    if (level.allowShotLimit && level.shotLimit <= 0) return "shotLimit: " + n(level.shotLimit) + " is not above 0";
    if (level.allowTimeLimit && level.timeLimit <= 0) return "timeLimit: " + n(level.timeLimit) + " is not above 0";
    if (level.targetNum < 1) return "targetNum: " + n(level.targetNum) + " is below 1";
    if (level.reward < 0) return "reward: " + n(level.reward) + " is below 0";
    if (!std::isfinite(level.vW) || level.vW < 0) return "vW: not a wind speed of 0 or more";
    if (level.recommendedScope < 0 || level.recommendedScope >= Loadout::kScopeCount)
        return "recommendedScope: " + n(level.recommendedScope) + " is not a scope index from 0 to " +
               n(Loadout::kScopeCount - 1);
    return {};
}

}  // namespace

const LevelList* LevelList::Find(const std::string& name, engine::ContentLibrary& library, std::string& error) {
    return library.FindAsset<LevelList>(
        "levels/" + name + ".json", error, [&name](const std::string& path, std::string& loadError) {
            const auto document = engine::ContentLibrary::ReadJson(path, loadError);
            if (!document) return std::unique_ptr<LevelList>();
            return FromJson(name, *document, path, loadError);
        });
}

std::unique_ptr<LevelList> LevelList::FromJson(std::string name, const nlohmann::json& document,
                                               const std::string& file, std::string& error) {
    if (!document.is_object() || !document.contains("levels") || !document["levels"].is_array()) {
        error = file + ": a level list is {\"levels\": [records]}";
        return nullptr;
    }
    const nlohmann::json& records = document["levels"];
    if (records.empty()) {
        error = file + ": levels: the list holds no level";
        return nullptr;
    }
    // The records name no assets: the library is there only because the field readers take one.
    engine::ContentLibrary noAssets;
    engine::LoadContext context(noAssets, file);
    std::vector<LevelAsset> levels(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string where = file + ": levels[" + std::to_string(i) + "]: ";
        std::string fault = engine::FieldTraits<LevelAsset>::Read(records[i], levels[i], context);
        if (fault.empty()) fault = MissingField(records[i]);
        if (fault.empty()) fault = LevelFault(levels[i], static_cast<int>(i) + 1);
        if (!fault.empty()) {
            error = where + fault;
            return nullptr;
        }
    }
    return std::unique_ptr<LevelList>(new LevelList(std::move(name), std::move(levels)));
}

const LevelAsset* LevelList::Level(int number) const {
    if (number < 1 || static_cast<std::size_t>(number) > levels_.size()) return nullptr;
    return &levels_[static_cast<std::size_t>(number) - 1];
}

}  // namespace Pve
