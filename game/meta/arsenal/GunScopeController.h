#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/meta/arsenal/Loadout.h"

// The loadout showcase: the equipped rifle's model with the equipped scope mounted on it, both
// following the profile every frame, so what the arsenal equips shows at once. The Gun
// operations equip a rifle directly (owned or not), as the scope operations without "A" equip a
// scope.
class GunScopeController : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "GunScopeController";
    static void Describe(engine::FieldSet<GunScopeController>& fields);

    using Models = std::vector<engine::Handle<engine::GameObject>>;

    // Hiding
    void TurnOffAllGuns();
    void TurnOffAllScope();

    // One scope group shown, the others hidden; the profile is not changed.
    void RedDotA() { ShowScope(0); }
    void TwoXsA() { ShowScope(1); }
    void FourXsA() { ShowScope(2); }
    void SixXsA() { ShowScope(3); }
    void EightXsA() { ShowScope(4); }
    // The same, and the scope equipped.
    void RedDot() { EquipScope(0); }
    void TwoXs() { EquipScope(1); }
    void FourXs() { EquipScope(2); }
    void SixXs() { EquipScope(3); }
    void EightXs() { EquipScope(4); }

    // Rifle i's model shown alone, and rifle i equipped.
    void GunZero() { EquipGun(0); }
    void GunOne() { EquipGun(1); }
    void GunTwo() { EquipGun(2); }
    void GunThree() { EquipGun(3); }
    void GunFour() { EquipGun(4); }
    void GunFive() { EquipGun(5); }
    void GunSix() { EquipGun(6); }
    void GunSeven() { EquipGun(7); }
    void GunEight() { EquipGun(8); }
    void GunNine() { EquipGun(9); }

    Models guns;  // by rifle index
    Models redDots;
    Models twoXs;
    Models fourXs;
    Models sixXs;
    Models eightXs;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::array<Models*, Loadout::kScopeCount> ScopeGroups();
    void ShowScope(int index);  // an index of no scope changes nothing
    void ShowGun(int index);    // every other rifle hidden; an index of no model shows none
    void EquipScope(int index);
    void EquipGun(int index);
};
