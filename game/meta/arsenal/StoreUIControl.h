#pragma once

#include <optional>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/meta/arsenal/Loadout.h"
#include "uifw/widgets/Image.h"

// The arsenal page: its three tabbed panels (weapons, scopes, ammunition), direct equipping,
// the page's analytics events and the tutorial step. Its items ask it which panel is open.
class StoreUIControl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "StoreUIControl";
    static void Describe(engine::FieldSet<StoreUIControl>& fields) {
        fields.Field("weaponPanel", &StoreUIControl::weaponPanel)
            .Field("scopePanel", &StoreUIControl::scopePanel)
            .Field("ammoPanel", &StoreUIControl::ammoPanel)
            .Field("weaponB", &StoreUIControl::weaponB)
            .Field("scopeB", &StoreUIControl::scopeB)
            .Field("ammoB", &StoreUIControl::ammoB)
            .Field("normal", &StoreUIControl::normal)
            .Field("selected", &StoreUIControl::selected)
            .Field("isWeapon", &StoreUIControl::isWeapon)
            .Field("isScope", &StoreUIControl::isScope)
            .Field("isBullet", &StoreUIControl::isBullet)
            .Method("WeaponPanel", &StoreUIControl::WeaponPanel)
            .Method("ScopePanel", &StoreUIControl::ScopePanel)
            .Method("AmmoPanel", &StoreUIControl::AmmoPanel)
            .Method("TurnOffAllPanel", &StoreUIControl::TurnOffAllPanel)
            .Method("OffAll", &StoreUIControl::OffAll)
            .Method("ChangeWeapon", &StoreUIControl::ChangeWeapon)
            .Method("ChangeScope", &StoreUIControl::ChangeScope)
            .Method("PurchaseEvent", &StoreUIControl::PurchaseEvent)
            .Method("InfoEvent", &StoreUIControl::InfoEvent)
            .Method("ArsenalEvent", &StoreUIControl::ArsenalEvent)
            .Method("TutAdd", &StoreUIControl::TutAdd);
    }

    // Panels: opening one closes the others and marks its tab; at most one flag is true.
    void WeaponPanel();
    void ScopePanel();
    void AmmoPanel();
    void TurnOffAllPanel();  // every panel closed, every tab unmarked
    void OffAll();           // the three flags cleared
    // The kind of item on the open panel; none on the ammunition panel or with none open.
    std::optional<ArsenalKind> OpenKind() const;

    // Equipping by index, without asking whether the item is owned; logs the new index.
    void ChangeWeapon(int index);
    void ChangeScope(int index);

    // Analytics: "EnterShop", "EnterProfile" and "EnterArsenal", each with an empty value.
    void PurchaseEvent();
    void InfoEvent();
    void ArsenalEvent();

    void TutAdd();  // the tutorial's step counter, one on

    engine::Handle<engine::GameObject> weaponPanel;
    engine::Handle<engine::GameObject> scopePanel;
    engine::Handle<engine::GameObject> ammoPanel;
    engine::Handle<uifw::Image> weaponB;
    engine::Handle<uifw::Image> scopeB;
    engine::Handle<uifw::Image> ammoB;
    engine::Color normal{1, 1, 1, 1};    // an unselected tab's tint
    engine::Color selected{1, 1, 1, 1};  // the open panel's tab's tint
    bool isWeapon = false;
    bool isScope = false;
    bool isBullet = false;

protected:
    void Awake() override;

private:
    void Open(engine::Handle<engine::GameObject>& panel, engine::Handle<uifw::Image>& tab);
};
