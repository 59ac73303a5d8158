#include "game/meta/arsenal/LoadoutCaption.h"

#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/shooting/ScopeMagnification.h"
#include "uifw/widgets/Text.h"

std::string LoadoutCaption::Caption(int rifle, int scope) {
    const bool known = rifle >= 0 && static_cast<std::size_t>(rifle) < ReadCSV::gunConfig.size();
    std::string words = "In use: " + (known ? ReadCSV::gunConfig[static_cast<std::size_t>(rifle)].Sniper : std::string("?"));
    if (const auto scopeName = ScopeMagnification::Name(scope)) words += " + " + *scopeName;
    return words;
}

// Written when the equipped items change, so a quiet frame builds no words.
void LoadoutCaption::Update() {
    const int rifle = GameData::EquipingWeaponIndex(), scope = GameData::EquipingScopeIndex();
    if (rifle == shownRifle_ && scope == shownScope_) return;
    uifw::Text* shown = gameObject().GetComponent<uifw::Text>();
    if (!shown) return;
    shown->text = Caption(rifle, scope);
    shownRifle_ = rifle;
    shownScope_ = scope;
}
