/*
 * Composes the caption from the equipped indices: Loadout picks the pattern and names, Caption
 * turns them into a finished string, and Update puts them on the object's Text through
 * Translations.
 */
#include "game/meta/arsenal/LoadoutCaption.h"

#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/shooting/ScopeMagnification.h"
#include "uifw/widgets/Text.h"
#include "uifw/text/Translations.h"

std::string LoadoutCaption::Caption(int rifle, int scope) {
    const auto [pattern, names] = Loadout(rifle, scope);
    return uifw::Translations::ComposeInDefault(pattern, names);
}

std::pair<const char*, std::vector<std::string>> LoadoutCaption::Loadout(int rifle, int scope) {
    const bool known = rifle >= 0 && static_cast<std::size_t>(rifle) < ReadCSV::gunConfig.size();
    // A rifle outside the table reads as "?", and a scope without a name drops the second half, so
    // with both unknown the caption is "In use: ?".
    std::string rifleName = known ? ReadCSV::gunConfig[static_cast<std::size_t>(rifle)].Sniper : std::string("?");
    if (const auto scopeName = ScopeMagnification::Name(scope)) return {"In use: {0} + {1}", {rifleName, *scopeName}};
    return {"In use: {0}", {rifleName}};
}

// Written when the equipped items change, so a quiet frame builds no words.
void LoadoutCaption::Update() {
    const int rifle = GameData::EquipingWeaponIndex(), scope = GameData::EquipingScopeIndex();
    if (rifle == shownRifle_ && scope == shownScope_) return;
    uifw::Text* shown = gameObject().GetComponent<uifw::Text>();
    // Returning before the indices are recorded means the caption is tried again each frame until
    // a Text is there.
    if (!shown) return;
    auto [pattern, names] = Loadout(rifle, scope);
    uifw::Translations::SayOn(*shown, pattern, std::move(names), uifw::Arguments::Keys);
    shownRifle_ = rifle;
    shownScope_ = scope;
}
