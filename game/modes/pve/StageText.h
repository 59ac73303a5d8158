#pragma once

#include <string>

#include "uifw/text/Translations.h"
#include "uifw/widgets/Text.h"

namespace Pve {

// A level's title on its card and its settlements: "Stage 7", in the player's language.
inline std::string StageText(int level) { return "Stage " + std::to_string(level); }
inline void SayStage(uifw::Text& text, int level) {
    uifw::Translations::SayOn(text, "Stage {0}", {std::to_string(level)});
}

}  // namespace Pve
