/*
 * Reads a list of campaign levels from JSON and accepts it only as a whole: one faulty record
 * rejects the list. Find has the library load the document and FromJson build the list from it.
 * Each record is read through the field set, then checked for missing fields, then for unsound
 * values. Level can look a level up by position because the checks have made sure that the numbers
 * run from 1 without gaps.
 */
#include "game/data/LevelList.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadContext.h"
#include "game/data/RecordCheck.h"
#include "game/data/RecordRanges.h"
#include "game/meta/arsenal/Loadout.h"

namespace Pve {
namespace {

// Built from LevelAsset::Describe on the first call, so the required fields follow that
// description without a second list to maintain.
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
    // Reports the first missing field only. Inspect-only fields are not expected in content.
    for (const auto& field : LevelFields().fields())
        if (!field.inspectOnly && !record.contains(field.name)) return field.name + ": missing";
    return {};
}

// What makes a level unplayable, its rating meaningless or its numbers out of all proportion;
// empty when the level is sound.
std::string LevelFault(const LevelAsset& level, int expectedNumber) {
    using namespace RecordRanges;
    const auto n = [](auto value) { return std::to_string(value); };
    // Level() finds a level by its position, so the number has to match it: the third record must
    // say 3, and a 4 there is refused.
    if (level.level != expectedNumber)
        return "level: " + n(level.level) + " where level " + n(expectedNumber) +
               " belongs (levels run 1, 2, 3, ... without gaps or repeats)";
    // star2Cond needs no range of its own, being held between its neighbours. Scores of 10, 20 and
    // 30 pass these rules, while 10, 10 and 30 fail at star2Cond. With star3Cond at 30, a
    // gameWinCond of 30 is accepted and 31 is not.
    return RecordCheck()
        .Whole("star1Cond", level.star1Cond, 1, kMaxLevelScore)
        .Rule(level.star2Cond > level.star1Cond, "star2Cond",
              n(level.star2Cond) + " is not above star1Cond " + n(level.star1Cond))
        .Rule(level.star3Cond > level.star2Cond, "star3Cond",
              n(level.star3Cond) + " is not above star2Cond " + n(level.star2Cond))
        .Whole("star3Cond", level.star3Cond, 1, kMaxLevelScore)
        // The level ends at the three-star score, so a win needs no more than that.
        .Rule(level.gameWinCond > 0 && level.gameWinCond <= level.star3Cond, "gameWinCond",
              n(level.gameWinCond) + " is not between 1 and star3Cond " + n(level.star3Cond))
        .Rule(level.allowShotLimit != level.allowTimeLimit, "allowShotLimit and allowTimeLimit",
              std::string("exactly one of them is true, found both ") + (level.allowShotLimit ? "true" : "false"))
        // The limit that does not apply is authored too, and may be 0.
        .Whole("shotLimit", level.shotLimit, level.allowShotLimit ? 1 : 0, kMaxShotLimit)
        .Whole("timeLimit", level.timeLimit, level.allowTimeLimit ? 1 : 0, kMaxTimeLimit)
        .Whole("targetNum", level.targetNum, 1, kMaxTargets)
        .Whole("reward", level.reward, 0, kMaxLevelReward)
        .Float("vW", level.vW, 0, kMaxWindSpeed)
        .Whole("recommendedScope", level.recommendedScope, 0, Loadout::kScopeCount - 1)
        .fault();
}

}  // namespace

const LevelList* LevelList::Find(const std::string& name, engine::ContentLibrary& library, std::string& error) {
    // The name becomes part of the path: "main" is looked up as "levels/main.json".
    return library.FindAsset<LevelList>(
        "levels/" + name + ".json", error, [&name](const std::string& path, std::string& loadError) {
            const auto document = engine::ContentLibrary::ReadJson(path, loadError);
            if (!document) return std::unique_ptr<LevelList>();
            return FromJson(name, *document, path, loadError);
        });
}

std::unique_ptr<LevelList> LevelList::FromJson(std::string name, const nlohmann::json& document,
                                               const std::string& file, std::string& error) {
    // The order matters: operator[] on a const document requires the key to exist, so contains()
    // has to come first.
    if (!document.is_object() || !document.contains("levels") || !document["levels"].is_array()) {
        error = file + ": a level list is {\"levels\": [records]}";
        return nullptr;
    }
    const nlohmann::json& records = document["levels"];
    // Refusing an empty list means that a list which loads has a level 1.
    if (records.empty()) {
        error = file + ": levels: the list holds no level";
        return nullptr;
    }
    // The records name no assets: the library is there only because the field readers take one.
    engine::ContentLibrary noAssets;
    engine::LoadContext context(noAssets, file);
    // Sized in advance so that each record is read straight into its own slot.
    std::vector<LevelAsset> levels(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string where = file + ": levels[" + std::to_string(i) + "]: ";
        // Each check runs only if the one before found nothing, so LevelFault judges complete
        // records. A record without "reward" is reported as missing it, where the range check
        // alone would have accepted the default 0.
        std::string fault = engine::FieldTraits<LevelAsset>::Read(records[i], levels[i], context);
        if (fault.empty()) fault = MissingField(records[i]);
        // Indexes start at 0 and levels at 1, so levels[2] in a message is the record for level 3.
        if (fault.empty()) fault = LevelFault(levels[i], static_cast<int>(i) + 1);
        if (!fault.empty()) {
            error = where + fault;
            return nullptr;
        }
    }
    return std::unique_ptr<LevelList>(new LevelList(std::move(name), std::move(levels)));
}

// The pointer leads into the list itself, so it must not outlive the list. Null means that there
// is no such level, as for 0 or for 11 in a list of ten.
const LevelAsset* LevelList::Level(int number) const {
    // Numbers below 1 are turned away first, since a negative one would become a huge value in the
    // cast.
    if (number < 1 || static_cast<std::size_t>(number) > levels_.size()) return nullptr;
    return &levels_[static_cast<std::size_t>(number) - 1];
}

}  // namespace Pve
