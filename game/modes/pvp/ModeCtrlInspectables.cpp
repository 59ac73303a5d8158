/*
 * Publishes the running duel's state to the inspector under names starting with "ModeCtrl.".
 * Registration stores small read functions, and each finds the controller only when it is queried,
 * so one registration serves successive duels. FromDuel adds the check for a missing controller,
 * Value wraps readers that need no index, and RegisterRecord builds the three entries of one
 * side's record on top of them. The two statics bypass these wrappers, so they can be read with no
 * duel loaded.
 */
#include <string>
#include <vector>

#include "engine/inspect/Inspector.h"
#include "game/modes/pvp/ModeCtrl.h"

namespace Pvp {
namespace {

using engine::Inspector;
using engine::InspectValue;

// Each name reads the running duel's controller, and says so when there is none.
template <class Read>
Inspector::Lookup FromDuel(Read read) {
    // The reader is captured by copy because the stored lookup outlives this call.
    return [read](Inspector::Indices indices) {
        const ModeCtrl* ctrl = ModeCtrl::Instance.Get();
        if (!ctrl) return Inspector::Result{std::nullopt, "no ModeCtrl is loaded"};
        return read(*ctrl, indices);
    };
}

template <class Read>
Inspector::Lookup Value(Read read) {
    return FromDuel([read](const ModeCtrl& ctrl, Inspector::Indices) { return Inspector::Result{read(ctrl), {}}; });
}

// "<name>.count", "<name>[I].Score" and "<name>[I].IsHit" of one side's record.
void RegisterRecord(const std::string& name, const std::vector<BulletHitEventArgs> ModeCtrl::*record) {
    Inspector::RegisterLookup(name + ".count", Value([record](const ModeCtrl& c) -> InspectValue {
                                  return static_cast<int>((c.*record).size());
                              }));
    // Takes a member pointer, so one bounds check serves both Score and IsHit.
    const auto shot = [record](auto field) {
        return FromDuel([record, field](const ModeCtrl& c, Inspector::Indices at) {
            const auto& shots = c.*record;
            // The sign is tested before the cast to an unsigned size. Index 3 in a record of 3
            // fails with "no shot 3 in a record of 3"; a query with no index is reported as shot
            // -1.
            if (at.empty() || at[0] < 0 || static_cast<std::size_t>(at[0]) >= shots.size())
                return Inspector::Result{std::nullopt, "no shot " + std::to_string(at.empty() ? -1 : at[0]) +
                                                           " in a record of " + std::to_string(shots.size())};
            return Inspector::Result{InspectValue(shots[static_cast<std::size_t>(at[0])].*field), {}};
        });
    };
    Inspector::RegisterLookup(name + "[].Score", shot(&BulletHitEventArgs::Score));
    Inspector::RegisterLookup(name + "[].IsHit", shot(&BulletHitEventArgs::IsHit));
}

}  // namespace

void ModeCtrl::RegisterInspectables() {
    Inspector::Register("ModeCtrl.s_isPlayerFirst",
                        [](Inspector::Indices) -> std::optional<InspectValue> { return s_isPlayerFirst; });
    Inspector::Register("ModeCtrl.aiLevel", [](Inspector::Indices) -> std::optional<InspectValue> { return aiLevel; });
    RegisterRecord("ModeCtrl.playerRecord", &ModeCtrl::playerRecord);
    RegisterRecord("ModeCtrl.rivalRecord", &ModeCtrl::rivalRecord);
    Inspector::RegisterLookup("ModeCtrl.isPlayersTurn", Value([](const ModeCtrl& c) -> InspectValue { return c.isPlayersTurn; }));
    Inspector::RegisterLookup("ModeCtrl._isTimmerEnabled",
                              Value([](const ModeCtrl& c) -> InspectValue { return c._isTimmerEnabled; }));
    Inspector::RegisterLookup("ModeCtrl._timeLeft", Value([](const ModeCtrl& c) -> InspectValue { return c._timeLeft; }));
    // Computed from the records so far, so it can be read in mid-duel: before the first shot both
    // totals are 0 and it gives "Draw".
    Inspector::RegisterLookup("ModeCtrl.GetGameResult", Value([](const ModeCtrl& c) -> InspectValue {
                                  switch (c.GetGameResult()) {
                                      case ModeCtrl::GameResult::Win: return "Win";
                                      case ModeCtrl::GameResult::Draw: return "Draw";
                                      // Fail leaves the switch for the return below it, which
                                      // gives the lambda a value on every path.
                                      case ModeCtrl::GameResult::Fail: break;
                                  }
                                  return "Fail";
                              }));
}

}  // namespace Pvp
