/*
 * Starts from a shown level of -1, so a level of 0 or more is written at once; without a Text
 * nothing is remembered and each frame tries again.
 */
#include "game/ui/PlayerLevelLabel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "uifw/widgets/Text.h"
#include "uifw/text/Translations.h"

void PlayerLevelLabel::Update() {
    const int level = GameData::PlayerLevel();
    if (level == shown_) return;
    if (auto* text = gameObject().GetComponent<uifw::Text>()) {
        uifw::Translations::SayOn(*text, "LV.{0}", {std::to_string(level)});
        shown_ = level;
    }
}
