#pragma once

#include <optional>
#include <string>

#include "app/headless/ScriptCommand.h"

// The runner's `call` on the shot event bus, which is no component: `call PvpEventCtrl.NotifyPlayerFire`,
// `call PvpEventCtrl.NotifyPlayerBulletHit IS_HIT SCORE` and `... NotifyRivalBulletHit IS_HIT SCORE`
// publish as the rifle, the solver or the rival would, so a script can answer a turn without a shot.
class BusCalls {
public:
    static constexpr const char* kTypeName = "PvpEventCtrl";

    // None when the call is not for the bus; else the reason it could not be made, empty when it was.
    static std::optional<std::string> Call(const script::Call& call);
};
