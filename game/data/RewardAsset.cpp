/*
 * Turns a prize's JSON file into a RewardAsset and hands it out through the content library. Find
 * gives the library a path and a loader; the loader reads the document, fills the fields from it
 * and then checks the result. A failure at any of these steps yields no asset and an error that
 * begins with the path where this code words it. The field list from RewardAsset::Describe serves
 * the check for absent fields, so a field added there becomes required in each file.
 */
#include "game/data/RewardAsset.h"

#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/content/LoadContext.h"
#include "game/data/RecordCheck.h"
#include "game/data/RecordRanges.h"

namespace MiniGame {
namespace {

// The set is built on the first call and shared from then on, so Describe runs for it once.
const engine::FieldSet<RewardAsset>& RewardFields() {
    static const engine::FieldSet<RewardAsset> fields = [] {
        engine::FieldSet<RewardAsset> set;
        RewardAsset::Describe(set);
        return set;
    }();
    return fields;
}

// Every field is named, so that a forgotten weight is caught rather than left at 0; the numbers
// are checked against their ranges.
std::string Fault(const nlohmann::json& document, const RewardAsset& reward) {
    // Fields meant only for inspection are not expected in the file.
    for (const auto& field : RewardFields().fields())
        if (!field.inspectOnly && !document.contains(field.name)) return field.name + ": missing";
    // Zero passes for both numbers; a negative one is the fault, as in "weight: -1 is outside 0 to
    // 10000".
    return RecordCheck()
        .Whole("amount", reward.amount, 0, RecordRanges::kMaxPrizeAmount)
        .Whole("weight", reward.weight, 0, RecordRanges::kMaxPrizeWeight)
        .fault();
}

std::unique_ptr<RewardAsset> Load(const std::string& name, const std::string& path, std::string& error) {
    const auto document = engine::ContentLibrary::ReadJson(path, error);
    if (!document) return nullptr;
    if (!document->is_object()) {
        error = path + ": a prize is an object of its fields";
        return nullptr;
    }
    // A prize names no assets: the library is there only because the field readers take one.
    engine::ContentLibrary noAssets;
    engine::LoadContext context(noAssets, path);
    auto reward = std::make_unique<RewardAsset>();
    reward->name = name;
    std::string fault = engine::FieldTraits<RewardAsset>::Read(*document, *reward, context);
    // The checks run only after a clean read, because an unread field would still hold its default
    // and be judged by that. The reader's fault is therefore the one reported when both would
    // fail.
    if (fault.empty()) fault = Fault(*document, *reward);
    if (!fault.empty()) {
        error = path + ": " + fault;
        return nullptr;
    }
    return reward;
}

}  // namespace

const RewardAsset* RewardAsset::Find(const std::string& name, engine::ContentLibrary& library, std::string& error) {
    return library.FindAsset<RewardAsset>("rewards/" + name + ".json", error,
                                          [&name](const std::string& path, std::string& loadError) {
                                              // The loader holds `name` by reference, so it must
                                              // run before Find returns.
                                              return Load(name, path, loadError);
                                          });
}

std::string_view RewardTypeName(RewardType type) {
    const auto& names = engine::EnumTraits<RewardType>::names;
    const auto index = static_cast<std::size_t>(type);
    // A negative value becomes a huge index in the cast, so this one comparison covers both ends;
    // a value without a name gives an empty view.
    return index < names.size() ? names[index] : std::string_view{};
}

}  // namespace MiniGame
