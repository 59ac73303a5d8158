/*
 * Runs one item of an arsenal panel: it sets up the viewer at the start, then each frame reads
 * ownership and the equipped index from Loadout to keep the cover and the in-use mark current. A
 * press on the cover records the index as GameData's TempGunIndex and writes the price, and
 * ArsenalSystem::BuyButtonFunction later uses both to sell the item. Whether gunIndex means a
 * rifle or a scope comes from StoreUIControl::OpenKind, asked anew on each use.
 */
#include "game/meta/arsenal/ArsenalButton.h"

#include <optional>
#include <string>
#include <type_traits>

#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "game/meta/arsenal/ArsenalSystem.h"
#include "game/meta/arsenal/StoreUIControl.h"
#include "uifw/widgets/ShowText.h"

namespace {

// Takes a handle to a game object or to a component; for a component it is the owning game object
// that gets switched. An empty handle is skipped, so an item may leave parts unassigned.
template <class T>
void SetShown(const engine::Handle<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        part->SetActive(shown);
    else
        part->gameObject().SetActive(shown);
}

}  // namespace

void ArsenalButton::Describe(engine::FieldSet<ArsenalButton>& fields) {
    fields.Field("lockButton", &ArsenalButton::lockButton)
        .Field("buyButton", &ArsenalButton::buyButton)
        .Field("gunName", &ArsenalButton::gunName)
        .Field("stat", &ArsenalButton::stat)
        .Field("bigNameParent", &ArsenalButton::bigNameParent)
        .Field("light", &ArsenalButton::light)
        .Field("bigGunName", &ArsenalButton::bigGunName)
        .Field("gunValueDisplay", &ArsenalButton::gunValueDisplay)
        .Field("buyButtonCoin", &ArsenalButton::buyButtonCoin)
        .Field("buyButtonDiamond", &ArsenalButton::buyButtonDiamond)
        .Field("arsenalSystem", &ArsenalButton::arsenalSystem)
        .Field("inUse", &ArsenalButton::inUse)
        .Field("gunValue", &ArsenalButton::gunValue)
        .Field("isCoin", &ArsenalButton::isCoin)
        .Field("gunIndex", &ArsenalButton::gunIndex)
        .Method("LockButtonFunction", &ArsenalButton::LockButtonFunction)
        .Method("UnlockedButtonFunction", &ArsenalButton::UnlockedButtonFunction)
        .Method("TurnOnTopFunction", &ArsenalButton::TurnOnTopFunction);
}

void ArsenalButton::Start() {
    store_ = gameObject().GetComponentInParent<StoreUIControl>();
    uifw::ShowText(gunName, gameObject().name());
    SetShown(buyButton, false);
    HideBadges();
    ShowPanelParts();
    if (arsenalSystem) SetShown(arsenalSystem->gunModelParent, true);
    // Nothing is selected until a cover is pressed: BuyButtonFunction sells nothing for an index
    // below 0.
    GameData::SetTempGunIndex(-1);
    // Every item of the panel starts the same way, so the viewer opens on what is equipped,
    // whichever item starts last.
    const std::optional<ArsenalKind> kind = store_ ? store_->OpenKind() : std::nullopt;
    // Without a page, or with neither the weapon nor the scope panel open, the item falls back to
    // its own index.
    const int opening = kind ? Loadout::Equipped(*kind) : gunIndex;
    ShowOnly(opening);
    const engine::GameObject* model = arsenalSystem ? arsenalSystem->Model(opening) : nullptr;
    if (bigGunName && model) bigGunName->text = model->name();
}

void ArsenalButton::Update() {
    UnLock();
    SwitchSprite();
}

void ArsenalButton::UnLock() {
    const std::optional<ArsenalKind> kind = store_ ? store_->OpenKind() : std::nullopt;
    if (kind && Loadout::IsOwned(*kind, gunIndex)) SetShown(lockButton, false);
}

void ArsenalButton::SwitchSprite() {
    const std::optional<ArsenalKind> kind = store_ ? store_->OpenKind() : std::nullopt;
    // With no kind to compare against, the mark keeps its last state.
    if (kind) SetShown(inUse, gunIndex == Loadout::Equipped(*kind));
}

void ArsenalButton::LockButtonFunction() {
    // Both badges go first, so where items share them, a diamond item pressed after a coin item
    // does not leave two showing.
    HideBadges();
    TurnOnTopFunction();
    SetShown(isCoin ? buyButtonCoin : buyButtonDiamond, true);
    // Plain digits, such as 2000, because PriceIn in ArsenalSystem.cpp refuses a text with a
    // separator or a unit.
    uifw::ShowText(gunValueDisplay, std::to_string(gunValue));
    uifw::ShowText(bigGunName, gameObject().name());
    ShowOnly(gunIndex);
    GameData::SetTempGunIndex(gunIndex);
}

void ArsenalButton::UnlockedButtonFunction() {
    const std::optional<ArsenalKind> kind = store_ ? store_->OpenKind() : std::nullopt;
    if (!kind) return;
    // Loadout::Equip does not ask about ownership, so this check has to come before it.
    if (!Loadout::IsOwned(*kind, gunIndex)) {
        engine::Log::Info("arsenal: " + gameObject().name() + " is still locked; not equipped");
        return;
    }
    Loadout::Equip(*kind, gunIndex);
    engine::Log::Info("Equiping W: " + std::to_string(GameData::EquipingWeaponIndex()));
    engine::Log::Info("Equiping S: " + std::to_string(GameData::EquipingScopeIndex()));
    ShowPanelParts();
    SetShown(buyButton, false);
    uifw::ShowText(bigGunName, gameObject().name());
    ShowOnly(gunIndex);
}

void ArsenalButton::TurnOnTopFunction() {
    SetShown(buyButton, true);
    ShowPanelParts();
}

void ArsenalButton::HideBadges() {
    SetShown(buyButtonCoin, false);
    SetShown(buyButtonDiamond, false);
}

void ArsenalButton::ShowOnly(int modelIndex) {
    if (!arsenalSystem) return;
    // ShowModel only switches one model on, so the rest must be hidden first; an index without a
    // model then leaves the viewer empty.
    arsenalSystem->HideModels();
    arsenalSystem->ShowModel(modelIndex);
}

void ArsenalButton::ShowPanelParts() {
    SetShown(stat, true);
    SetShown(bigNameParent, true);
    SetShown(light, true);
}
