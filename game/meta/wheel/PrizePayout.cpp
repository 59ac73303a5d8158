#include "game/meta/wheel/PrizePayout.h"

#include "engine/system/Log.h"
#include "game/data/GameData.h"
#include "game/meta/wheel/ItemPrize.h"
#include "game/ui/PopupHub.h"

namespace MiniGame {
namespace {

std::string PayItem(RewardType type) {
    std::string error;
    const std::optional<ItemPrize> item = ItemPrize::Find(type, error);
    if (!item) {
        engine::Log::Error("wheel prize " + std::string(RewardTypeName(type)) + " pays nothing: " + error);
        return "No prize this time";
    }
    if (!item->IsOwned()) {
        item->Unlock();
        return "You won the " + item->name + "!";
    }
    GameData::AddToBalance(Currency::Coins, item->ownedCoins);
    return "You own the " + item->name + " already: +" + std::to_string(item->ownedCoins) + " Coins";
}

std::string PayInto(const RewardAsset& prize) {
    switch (prize.rewardType) {
        case RewardType::Coins:
            GameData::AddToBalance(Currency::Coins, prize.amount);
            return "+" + std::to_string(prize.amount) + " Coins";
        case RewardType::Gem:
            GameData::AddToBalance(Currency::Diamonds, prize.amount);
            return "+" + std::to_string(prize.amount) + " Diamonds";
        case RewardType::Blank:
            return "No prize this time";
        default:
            return PayItem(prize.rewardType);
    }
}

}  // namespace

std::string PrizePayout::Pay(const RewardAsset& prize) {
    const auto payout = GameData::Transaction();  // an item prize's flag, or its coins
    std::string won = PayInto(prize);
    engine::Log::Info("wheel prize " + prize.name + ": " + won);
    if (PopupHub::Instance) PopupHub::Instance->OpenWheelPrize(won);
    return won;
}

}  // namespace MiniGame
