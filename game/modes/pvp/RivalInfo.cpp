/*
 * Gives the rival a name and an avatar, each by its own draw: either a plain one (a generated
 * name, the default avatar) or one from a repository. Two records list the repository entries
 * already used, so none comes up again until the others have run out. Awake extends the name
 * repository from a table and Start restores the records from the preferences. Draws belong after
 * Start: a repository pick made earlier would save a record that lacks the stored entries.
 */
#include "game/modes/pvp/RivalInfo.h"

#include <algorithm>
#include <utility>

#include "engine/content/TextResources.h"
#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/RunState.h"
#include "game/data/CsvTable.h"
#include "game/modes/pvp/StoredNameList.h"
#include "game/data/UserInfo.h"
#include "game/util/Extensions.h"

namespace PlayerInfo {
namespace {

// The static handle outlives the rival's scene object, so the run-state callback clears it.
const engine::RunState::Registration rivalInfoRunState("PlayerInfo::RivalInfo", [] { RivalInfo::Instance.Reset(); });

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// 0 to 100, both included.
bool DrawFallsToPlain() { return engine::Random::Range(0, 101) <= RivalInfo::kLastPlainDraw; }

// The list must not be empty, since front() needs an element; both callers check that first.
template <typename T>
T PickOne(const std::vector<T>& candidates) {
    return Misc::Extensions::GetRandomElems(candidates, 1).front();
}

// The instance is looked up at each read, not captured, so a lookup stays valid when the rival is
// replaced or unloaded. The reader is a plain function pointer, so the lambdas passed in cannot
// capture anything.
void RegisterRivalValue(const std::string& name, engine::InspectValue (*read)(const RivalInfo&)) {
    engine::Inspector::RegisterLookup(name, [read](engine::Inspector::Indices) -> engine::Inspector::Result {
        const RivalInfo* rival = RivalInfo::Instance.Get();
        if (!rival) return {std::nullopt, "no RivalInfo is loaded"};
        return {read(*rival), {}};
    });
}

}  // namespace

void RivalInfo::Awake() {
    Instance = this;
    LoadNameFromCsv();
}

void RivalInfo::Start() {
    InitNameRecord();
    InitAvatarRecord();
}

std::string RivalInfo::RandomName() { return UserInfo::GeneratedName(); }

// A plain draw leaves the record untouched; only names taken from the repository count as used.
void RivalInfo::GenName() {
    if (DrawFallsToPlain()) {
        m_rivalName = RandomName();
        return;
    }
    std::vector<std::string> candidates;
    for (const std::string& name : nameRepo)
        if (!Contains(m_nameRecord, name)) candidates.push_back(name);
    // Every name has been used, so the cycle starts over. With names A, B and C all recorded, the
    // next pick is again among all three and the record then holds just that one; it may repeat
    // the latest rival.
    if (candidates.empty()) {
        m_nameRecord.clear();
        candidates = nameRepo;
    }
    // Still empty after the refill means that the repository itself has no names.
    if (candidates.empty()) {
        engine::Log::Error("RivalInfo: the name repository is empty; the rival gets a generated name");
        m_rivalName = RandomName();
        return;
    }
    m_rivalName = PickOne(candidates);
    m_nameRecord.push_back(m_rivalName);
    SaveNameRecord();
}

// Works like GenName, but an avatar is remembered by its picture's name, so two pictures sharing a
// name count as one. Empty repository slots are passed over.
void RivalInfo::GenAvatar() {
    if (DrawFallsToPlain()) {
        m_rivalAvatar = defaultAvatar;
        return;
    }
    std::vector<uifw::PictureRef> candidates;
    for (const uifw::PictureRef& avatar : avatarRepo)
        if (avatar && !Contains(m_avatarRecord, avatar->name())) candidates.push_back(avatar);
    uifw::PictureRef pick;
    if (!candidates.empty()) {
        pick = PickOne(candidates);
    } else {
        m_avatarRecord.clear();
        // Unlike the names, a new cycle does not draw at random: it begins with the first picture
        // of the repository.
        if (!avatarRepo.empty()) pick = avatarRepo.front();
    }
    if (!pick) {
        engine::Log::Error("RivalInfo: the avatar repository holds no picture; the rival gets the default avatar");
        m_rivalAvatar = defaultAvatar;
        return;
    }
    m_rivalAvatar = pick;
    m_avatarRecord.push_back(pick->name());
    SaveAvatarRecord();
}

void RivalInfo::SetNameRecord(std::vector<std::string> record) {
    m_nameRecord = std::move(record);
    SaveNameRecord();
}

void RivalInfo::SetAvatarRecord(std::vector<std::string> record) {
    m_avatarRecord = std::move(record);
    SaveAvatarRecord();
}

void RivalInfo::SaveNameRecord() const { StoredNameList::Save(kNameRecordKey, m_nameRecord); }
void RivalInfo::SaveAvatarRecord() const { StoredNameList::Save(kAvatarRecordKey, m_avatarRecord); }

// A table that cannot be read leaves the scene's names: the duel still has rivals to name.
void RivalInfo::LoadNameFromCsv() {
    // Runs before any record is restored, and it appends: the scene's names stay in the list. A
    // name found in both places is there twice and is drawn twice as often, yet one record entry
    // rules out both copies.
    std::string error;
    const auto text = engine::TextResources::Load(kNameTable, error);
    if (!text) {
        engine::Log::Error(std::string("RivalInfo: the name table ") + kNameTable + ": " + error);
        return;
    }
    const game::CsvTable table = game::ParseCsv(*text);
    // Issues in the table are only logged; the rows that were parsed are still used.
    for (const game::CsvIssue& issue : table.issues)
        engine::Log::Warning(std::string("RivalInfo: the name table ") + kNameTable + ": " + issue.message);
    // Only the first cell of a row is a name; further columns are ignored.
    for (const game::CsvRow& row : table.rows) nameRepo.push_back(row.cells.front());
}

// With no stored text the record in memory stays as it is. Otherwise the stored list replaces it
// and, through SetNameRecord, is written straight back.
void RivalInfo::InitNameRecord() {
    if (engine::Prefs::GetString(kNameRecordKey, "").empty()) return;
    SetNameRecord(StoredNameList::Load(kNameRecordKey));
}

void RivalInfo::InitAvatarRecord() {
    if (engine::Prefs::GetString(kAvatarRecordKey, "").empty()) return;
    SetAvatarRecord(StoredNameList::Load(kAvatarRecordKey));
}

void RivalInfo::RegisterInspectables() {
    RegisterRivalValue("RivalInfo.m_rivalName", [](const RivalInfo& rival) -> engine::InspectValue { return rival.m_rivalName; });
    RegisterRivalValue("RivalInfo.m_nameRecord.count", [](const RivalInfo& rival) -> engine::InspectValue {
        return static_cast<int>(rival.m_nameRecord.size());
    });
    RegisterRivalValue("RivalInfo.m_avatarRecord.count", [](const RivalInfo& rival) -> engine::InspectValue {
        return static_cast<int>(rival.m_avatarRecord.size());
    });
}

}  // namespace PlayerInfo
