/*
 * Turns a script call that has no object path and names the bus type into one of three static
 * notifications. A path or another type gives nullopt, which makes ComponentCalls look for a
 * component instead. Once the type matches the answer is final: an empty string after publishing,
 * or the reason.
 */
#include "app/headless/BusCalls.h"

#include "engine/inspect/Inspector.h"
#include "game/shooting/PvpEventCtrl.h"

namespace {

using Notify = void (*)(bool isHit, int score);

// Both hit events share these checks. notify runs only after both values have converted, so a bad
// call publishes nothing.
std::string NotifyHit(const script::Call& call, Notify notify) {
    const std::string usage = std::string(BusCalls::kTypeName) + "." + call.operation + " takes IS_HIT SCORE";
    if (call.values.size() != 2) return usage + ", " + std::to_string(call.values.size()) + " given";
    const std::optional<bool> isHit = engine::InspectAsBool(call.values[0]);
    const std::optional<int> score = engine::InspectAsInt(call.values[1]);
    if (!isHit || !score) return usage + " (true or false, a whole number)";
    notify(*isHit, *score);
    return {};
}

}  // namespace

std::optional<std::string> BusCalls::Call(const script::Call& call) {
    if (!call.path.empty() || call.type != kTypeName) return std::nullopt;
    if (call.operation == "NotifyPlayerFire") {
        if (!call.values.empty()) return std::string(kTypeName) + ".NotifyPlayerFire takes no value";
        Pvp::PvpEventCtrl::NotifyPlayerFire();
        return std::string();
    }
    if (call.operation == "NotifyPlayerBulletHit") return NotifyHit(call, &Pvp::PvpEventCtrl::NotifyPlayerBulletHit);
    if (call.operation == "NotifyRivalBulletHit") return NotifyHit(call, &Pvp::PvpEventCtrl::NotifyRivalBulletHit);
    return std::string(kTypeName) + " has no operation \"" + call.operation +
           "\" (NotifyPlayerFire, NotifyPlayerBulletHit, NotifyRivalBulletHit)";
}
