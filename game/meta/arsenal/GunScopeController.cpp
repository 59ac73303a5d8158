/*
 * Keeps the showcase's rifle and scope models in step with the profile. OnEnable clears the scopes
 * and shows the equipped rifle, and Update then holds the models to GameData's equipped indices
 * each frame. The Equip methods write the profile through Loadout as well as switching models, so
 * their choice lasts; the A methods only switch models, and the next Update shows the equipped
 * scope again.
 */
#include "game/meta/arsenal/GunScopeController.h"

#include "game/data/GameData.h"

namespace {

void ShowAll(GunScopeController::Models& models, bool shown) {
    for (const auto& model : models)
        if (model) model->SetActive(shown);
}

}  // namespace

void GunScopeController::Describe(engine::FieldSet<GunScopeController>& fields) {
    fields.Field("guns", &GunScopeController::guns)
        .Field("redDots", &GunScopeController::redDots)
        .Field("twoXs", &GunScopeController::twoXs)
        .Field("fourXs", &GunScopeController::fourXs)
        .Field("sixXs", &GunScopeController::sixXs)
        .Field("eightXs", &GunScopeController::eightXs)
        .Method("TurnOffAllGuns", &GunScopeController::TurnOffAllGuns)
        .Method("TurnOffAllScope", &GunScopeController::TurnOffAllScope)
        .Method("RedDotA", &GunScopeController::RedDotA)
        .Method("TwoXsA", &GunScopeController::TwoXsA)
        .Method("FourXsA", &GunScopeController::FourXsA)
        .Method("SixXsA", &GunScopeController::SixXsA)
        .Method("EightXsA", &GunScopeController::EightXsA)
        .Method("RedDot", &GunScopeController::RedDot)
        .Method("TwoXs", &GunScopeController::TwoXs)
        .Method("FourXs", &GunScopeController::FourXs)
        .Method("SixXs", &GunScopeController::SixXs)
        .Method("EightXs", &GunScopeController::EightXs)
        .Method("GunZero", &GunScopeController::GunZero)
        .Method("GunOne", &GunScopeController::GunOne)
        .Method("GunTwo", &GunScopeController::GunTwo)
        .Method("GunThree", &GunScopeController::GunThree)
        .Method("GunFour", &GunScopeController::GunFour)
        .Method("GunFive", &GunScopeController::GunFive)
        .Method("GunSix", &GunScopeController::GunSix)
        .Method("GunSeven", &GunScopeController::GunSeven)
        .Method("GunEight", &GunScopeController::GunEight)
        .Method("GunNine", &GunScopeController::GunNine);
}

void GunScopeController::OnEnable() {
    // Update mounts the equipped scope, so only the rifle has to be right at this point.
    TurnOffAllScope();
    ShowGun(GameData::EquipingWeaponIndex());
}

// The showcase follows what the arsenal equips, rifle and scope, while the page is open.
void GunScopeController::Update() {
    ShowScope(GameData::EquipingScopeIndex());
    const int rifle = GameData::EquipingWeaponIndex();
    // The equipped rifle's model being on is the sign that nothing changed; ShowGun runs only when
    // it is off or the index has no model.
    const bool shown = rifle >= 0 && static_cast<std::size_t>(rifle) < guns.size() && guns[rifle] && guns[rifle]->activeSelf();
    if (!shown) ShowGun(rifle);
}

void GunScopeController::TurnOffAllGuns() { ShowAll(guns, false); }

void GunScopeController::TurnOffAllScope() {
    for (Models* group : ScopeGroups()) ShowAll(*group, false);
}

std::array<GunScopeController::Models*, Loadout::kScopeCount> GunScopeController::ScopeGroups() {
    // Position is the scope index, so index 2 is fourXs, in step with the numbers the scope
    // operations pass. A higher kScopeCount without another entry here would leave a null pointer
    // that the loops dereference.
    return {&redDots, &twoXs, &fourXs, &sixXs, &eightXs};
}

// Each object is set once to its final state, so a frame that changes nothing switches nothing.
void GunScopeController::ShowScope(int index) {
    // The check also guards groups[index] below, which has no bounds check of its own.
    if (!Loadout::Exists(ArsenalKind::Scope, index)) return;
    const auto groups = ScopeGroups();
    for (int group = 0; group < Loadout::kScopeCount; ++group)
        if (group != index) ShowAll(*groups[group], false);
    ShowAll(*groups[index], true);
}

void GunScopeController::ShowGun(int index) {
    // Index 3 leaves only guns[3] on; an index outside the list matches none, so every rifle is
    // hidden.
    for (std::size_t i = 0; i < guns.size(); ++i)
        if (guns[i]) guns[i]->SetActive(static_cast<int>(i) == index);
}

void GunScopeController::EquipScope(int index) {
    ShowScope(index);
    // Without this write Update would put the former scope back on the next frame.
    Loadout::Equip(ArsenalKind::Scope, index);
}

void GunScopeController::EquipGun(int index) {
    ShowGun(index);
    Loadout::Equip(ArsenalKind::Rifle, index);
}
