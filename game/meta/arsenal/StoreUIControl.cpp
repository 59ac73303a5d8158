/*
 * Switches the arsenal page between three panels, each paired with a tab image and a flag. The
 * panel methods go through Open, which first closes everything, and then raise their own flag;
 * OpenKind reads the flags back as an item kind. Equipping goes straight to Loadout, and the event
 * methods only send a tracking name.
 */
#include "game/meta/arsenal/StoreUIControl.h"

#include <string>

#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "game/services/Tracking.h"

void StoreUIControl::Awake() { WeaponPanel(); }

void StoreUIControl::WeaponPanel() {
    Open(weaponPanel, weaponB);
    // Set after Open, because Open clears all three flags; in the other order OpenKind would find
    // no panel open.
    isWeapon = true;
}

void StoreUIControl::ScopePanel() {
    Open(scopePanel, scopeB);
    isScope = true;
}

void StoreUIControl::AmmoPanel() {
    Open(ammoPanel, ammoB);
    isBullet = true;
}

void StoreUIControl::Open(engine::Handle<engine::GameObject>& panel, engine::Handle<uifw::Image>& tab) {
    TurnOffAllPanel();
    OffAll();
    // Comes after the closing pass, since that pass also switches off this panel and resets this
    // tab's colour.
    if (panel) panel->SetActive(true);
    if (tab) tab->color = selected;
}

void StoreUIControl::TurnOffAllPanel() {
    for (auto* panel : {&weaponPanel, &scopePanel, &ammoPanel})
        if (*panel) (*panel)->SetActive(false);
    for (auto* tab : {&weaponB, &scopeB, &ammoB})
        if (*tab) (*tab)->color = normal;
}

void StoreUIControl::OffAll() { isWeapon = isScope = isBullet = false; }

std::optional<ArsenalKind> StoreUIControl::OpenKind() const {
    if (isWeapon) return ArsenalKind::Rifle;
    if (isScope) return ArsenalKind::Scope;
    return std::nullopt;
}

void StoreUIControl::ChangeWeapon(int index) {
    Loadout::Equip(ArsenalKind::Rifle, index);
    engine::Log::Info("EquipingWeapon: " + std::to_string(GameData::EquipingWeaponIndex()));
}

void StoreUIControl::ChangeScope(int index) {
    Loadout::Equip(ArsenalKind::Scope, index);
    engine::Log::Info("EquipingScope: " + std::to_string(GameData::EquipingScopeIndex()));
}

void StoreUIControl::PurchaseEvent() { Tracking::Tracking::Track("EnterShop", ""); }
void StoreUIControl::InfoEvent() { Tracking::Tracking::Track("EnterProfile", ""); }
void StoreUIControl::ArsenalEvent() { Tracking::Tracking::Track("EnterArsenal", ""); }

void StoreUIControl::TutAdd() { GameData::SetTutorialIndex(GameData::TutorialIndex() + 1); }
