/*
 * Settles duel fees, then wheel prizes, then store purchases; StartGame calls this last, once the
 * first scene is loaded and the prize table has passed its check.
 */
#include "game/UnfinishedPayments.h"

#include "game/meta/wheel/CashWheel.h"
#include "game/meta/wheel/FreeWheel.h"
#include "game/meta/wheel/GemWheel.h"
#include "game/meta/wheel/OwedPrize.h"
#include "game/modes/pvp/DuelEntry.h"
#include "game/services/PurchaseManager.h"

void UnfinishedPayments::Settle() {
    Pvp::DuelEntry::RefundUnsettled();
    for (const char* prize : {MiniGame::FreeWheel::kPrizeKey, MiniGame::GemWheel::kPrizeKey, MiniGame::CashWheel::kPrizeKey})
        MiniGame::OwedPrize::Pay(prize);
    Monetize::PurchaseManager::DeliverUnfinished();
}
