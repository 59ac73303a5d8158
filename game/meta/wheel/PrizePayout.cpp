/*
 * Applies one prize to the profile, then reports it in the log and the popup. PayInto handles
 * balances and blanks itself and hands other types to PayItem; both return a phrase that describes
 * what was done, so the words follow the actual payout. OwedPrize::Pay calls this with its own
 * transaction already open.
 */
#include "game/meta/wheel/PrizePayout.h"

#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "game/meta/wheel/ItemPrize.h"
#include "game/ui/PopupHub.h"
#include "uifw/text/Phrase.h"
#include "uifw/text/Translations.h"

namespace MiniGame {
namespace {

// What the prize card says, as a phrase of the language tables (an item's name is a key too).
uifw::Phrase PayItem(RewardType type) {
    std::string error;
    const std::optional<ItemPrize> item = ItemPrize::Find(type, error);
    if (!item) {
        engine::Log::Error("wheel prize " + std::string(RewardTypeName(type)) + " pays nothing: " + error);
        return {.pattern = "No prize this time"};
    }
    // Gives the item or coins, never both: with ownedCoins at 2000, a new item adds no coins and
    // an owned one adds 2000.
    if (!item->IsOwned()) {
        item->Unlock();
        return {.pattern = "You won the {0}!", .arguments = {item->name}, .kind = uifw::Arguments::Keys};
    }
    GameData::AddToBalance(Currency::Coins, item->ownedCoins);
    return {.pattern = "You own the {0} already: +{1} Coins",
            .arguments = {item->name, std::to_string(item->ownedCoins)},
            .kind = uifw::Arguments::Keys};
}

uifw::Phrase PayInto(const RewardAsset& prize) {
    switch (prize.rewardType) {
        case RewardType::Coins:
            GameData::AddToBalance(Currency::Coins, prize.amount);
            return {.pattern = "+{0} Coins", .arguments = {std::to_string(prize.amount)}};
        case RewardType::Gem:
            GameData::AddToBalance(Currency::Diamonds, prize.amount);
            return {.pattern = "+{0} Diamonds", .arguments = {std::to_string(prize.amount)}};
        case RewardType::Blank:
            return {.pattern = "No prize this time"};
        // Types not named above count as items, and the item table decides whether they pay.
        default:
            return PayItem(prize.rewardType);
    }
}

}  // namespace

std::string PrizePayout::Pay(const RewardAsset& prize) {
    const auto payout = GameData::Transaction();  // an item prize's flag, or its coins
    const uifw::Phrase won = PayInto(prize);
    // The log and the returned text use the default language, while the popup gets the phrase
    // itself.
    const std::string said = uifw::Translations::ComposeInDefault(won.pattern, won.arguments);
    engine::Log::Info("wheel prize " + prize.name + ": " + said);
    // Without a popup hub the prize is still paid; only the card is left out.
    if (PopupHub::Instance) PopupHub::Instance->SayWheelPrize(won);
    return said;
}

}  // namespace MiniGame
