#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/meta/arsenal/ArsenalButton.h"
#include "game/meta/arsenal/Loadout.h"
#include "uifw/widgets/Text.h"

// The item viewer of one arsenal panel: its models and its items, and the purchase button
// that buys the selected item (the profile's TempGunIndex) in the item's own currency.
class ArsenalSystem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ArsenalSystem";
    static void Describe(engine::FieldSet<ArsenalSystem>& fields) {
        fields.Field("buyButtonText", &ArsenalSystem::buyButtonText)
            .Field("buyButtonParent", &ArsenalSystem::buyButtonParent)
            .Field("guns", &ArsenalSystem::guns)
            .Field("gunModelParent", &ArsenalSystem::gunModelParent)
            .Field("buttons", &ArsenalSystem::buttons)
            .Method("BuyButtonFunction", &ArsenalSystem::BuyButtonFunction)
            .Method("CheatGold", &ArsenalSystem::CheatGold)
            .Method("CheatDiamond", &ArsenalSystem::CheatDiamond);
    }

    // Buying, on the weapon or the scope panel (with neither open it does nothing): the
    // selected item, if the balance of its currency covers the price on the purchase button
    // (the number its item wrote there), becomes owned and equipped, the purchase button hides,
    // the price is paid, the purchase sound plays and a tool tip says so; a balance too small
    // says that in the tool tip ("Not Enough Coins.", "Gem is not enough"). Then "BuyWeapon" or
    // "BuyScope" goes to analytics with the equipped index, bought or not. An item owned
    // already is not sold again.
    void BuyButtonFunction();
    static constexpr const char* kBought = "{0} is yours and equipped.";  // "{0}": the item's name
    static constexpr const char* kTooFewCoins = "Not Enough Coins.";
    static constexpr const char* kTooFewDiamonds = "Gem is not enough";
    static constexpr const char* kPurchaseSound = "Purchase";

    // Developer operations for tests: 10000 coins or diamonds more. No shipped button has them.
    void CheatGold();
    void CheatDiamond();
    static constexpr int kCheatAmount = 10000;

    // The models: all hidden, or the one of an index shown (none for an index it has no model for).
    void HideModels();
    void ShowModel(int index);
    const engine::GameObject* Model(int index) const;
    int ShownIndex() const;  // the model on show; -1 for none

    engine::Handle<uifw::Text> buyButtonText;  // the selected item's price, as its item wrote it
    engine::Handle<engine::GameObject> buyButtonParent;  // the purchase button
    std::vector<engine::Handle<engine::GameObject>> guns;  // by item index
    engine::Handle<engine::GameObject> gunModelParent;
    std::vector<engine::Handle<ArsenalButton>> buttons;  // position i holds the item of index i

private:
    void Buy(ArsenalKind kind, const ArsenalButton& item);
    static void SayToPlayer(std::string pattern, std::vector<std::string> arguments = {});
};
