#pragma once

#include <string>

namespace Pve {

// A level's title on its card and its settlements: "Stage 7".
inline std::string StageText(int level) { return "Stage " + std::to_string(level); }

}  // namespace Pve
