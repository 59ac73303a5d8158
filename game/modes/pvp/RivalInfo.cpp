#include "game/modes/pvp/RivalInfo.h"

#include "engine/system/RunState.h"

namespace PlayerInfo {
namespace {
const engine::RunState::Registration registered("PlayerInfo::RivalInfo", [] { RivalInfo::Instance.Reset(); });
}  // namespace

void RivalInfo::Awake() { Instance = this; }

}  // namespace PlayerInfo
