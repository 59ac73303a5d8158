/*
 * Sells the selected item and switches the viewer's models. BuyButtonFunction takes the kind from
 * the open panel and the index from GameData::TempGunIndex, set by ArsenalButton, and hands the
 * matching item to Buy, which turns down unknown, owned, unpriced and unaffordable items in that
 * order before it changes the profile. The model methods work on guns by item index; ArsenalButton
 * hides all before it shows one, and RifleStatBars reads ShownIndex to learn which rifle to
 * measure.
 */
#include "game/meta/arsenal/ArsenalSystem.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/system/Log.h"
#include "game/audio/AudioManager.h"
#include "game/data/GameData.h"
#include "game/meta/arsenal/StoreUIControl.h"
#include "game/services/Tracking.h"
#include "game/ui/PopupHub.h"

namespace {

// The price as the purchase button shows it: a plain integer, nothing else.
std::optional<int> PriceIn(const std::string& text) {
    int price = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, price);
    // The whole text must be the number: "2000" gives 2000, "2,000" stops at the comma, an empty
    // text or a number too large for int sets error, and "-5" parses but is negative.
    if (error != std::errc() || stop != end || price < 0) return std::nullopt;
    return price;
}

}  // namespace

void ArsenalSystem::BuyButtonFunction() {
    const StoreUIControl* store = gameObject().GetComponentInParent<StoreUIControl>();
    const std::optional<ArsenalKind> kind = store ? store->OpenKind() : std::nullopt;
    if (!kind) return;
    const int selected = GameData::TempGunIndex();
    // The last test ties position to index: if the item at position 3 carries gunIndex 4, nothing
    // is sold rather than the wrong item.
    if (selected >= 0 && static_cast<std::size_t>(selected) < buttons.size() && buttons[selected] &&
        buttons[selected]->gunIndex == selected)
        Buy(*kind, *buttons[selected]);
    // Buy equips what it sells, so after a sale this is the new item's index, and otherwise the
    // one equipped before.
    const char* event = *kind == ArsenalKind::Rifle ? "BuyWeapon" : "BuyScope";
    Tracking::Tracking::Track(event, std::to_string(Loadout::Equipped(*kind)));
}

void ArsenalSystem::Buy(ArsenalKind kind, const ArsenalButton& item) {
    if (!Loadout::Exists(kind, item.gunIndex)) {  // nothing to hand over for the price
        engine::Log::Warning("arsenal: " + item.gameObject().name() + " sells an item of no index; nothing is sold");
        return;
    }
    if (Loadout::IsOwned(kind, item.gunIndex)) {
        engine::Log::Info("arsenal: " + item.gameObject().name() + " is owned already; not sold again");
        return;
    }
    const std::optional<int> price = buyButtonText ? PriceIn(buyButtonText->text) : std::nullopt;
    if (!price) {
        engine::Log::Warning("arsenal: the purchase button of " + gameObject().name() +
                             " shows no plain price; nothing is sold");
        return;
    }
    const Currency currency = item.isCoin ? Currency::Coins : Currency::Diamonds;
    // A balance equal to the price is enough: 2000 coins buy an item at 2000 and leave 0.
    if (GameData::Balance(currency) < *price) {
        SayToPlayer(currency == Currency::Coins ? kTooFewCoins : kTooFewDiamonds);
        return;
    }
    {
        // The guard lasts to the closing brace, so the three profile writes fall inside it, and
        // the button, sound and tool tip follow after it.
        const auto purchase = GameData::Transaction();  // the item and its price: both or neither
        Loadout::SetOwned(kind, item.gunIndex);
        Loadout::Equip(kind, item.gunIndex);
        GameData::AddToBalance(currency, -*price);
    }
    if (buyButtonParent) buyButtonParent->SetActive(false);
    AudioManager::PlayIfPresent(kPurchaseSound);
    SayToPlayer(kBought, {item.gameObject().name()});
}

// An item's name is a key of the language tables too, as the shop shows it.
void ArsenalSystem::SayToPlayer(std::string pattern, std::vector<std::string> arguments) {
    if (PopupHub* hub = PopupHub::Instance.Get()) hub->SayToolTip(std::move(pattern), std::move(arguments), uifw::Arguments::Keys);
}

void ArsenalSystem::CheatGold() { GameData::AddToBalance(Currency::Coins, kCheatAmount); }
void ArsenalSystem::CheatDiamond() { GameData::AddToBalance(Currency::Diamonds, kCheatAmount); }

void ArsenalSystem::HideModels() {
    for (const auto& model : guns)
        if (model) model->SetActive(false);
}

void ArsenalSystem::ShowModel(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < guns.size() && guns[index]) guns[index]->SetActive(true);
}

// Goes by each model's own active flag; if several are on, the lowest index wins.
int ArsenalSystem::ShownIndex() const {
    for (std::size_t index = 0; index < guns.size(); ++index)
        if (guns[index] && guns[index]->activeSelf()) return static_cast<int>(index);
    return -1;
}

const engine::GameObject* ArsenalSystem::Model(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= guns.size()) return nullptr;
    return guns[index].Get();
}
