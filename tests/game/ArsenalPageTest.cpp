/*
 * Drives the arsenal page of the shipped main menu through its own components and reads the
 * outcome from GameData, the trace records and the widgets. A purchase takes two steps: an item's
 * LockButtonFunction puts it on show, then its panel's BuyButtonFunction tries to sell what is
 * shown. StoreUIControl decides which panel is open, and that in turn decides whether the buy
 * button acts at all. Other tests hold the authored items against the gun table, so prices, names
 * and order in the scene have to change together with that table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/meta/arsenal/ArsenalButton.h"
#include "game/meta/arsenal/ArsenalSystem.h"
#include "game/meta/arsenal/Loadout.h"
#include "game/meta/arsenal/LoadoutCaption.h"
#include "game/meta/arsenal/RifleStatBars.h"
#include "game/meta/arsenal/StoreUIControl.h"
#include "uifw/RectTransform.h"
#include "uifw/widgets/Text.h"
#include "support/game/GameWorldFixture.h"

namespace {

// The helpers and tests build their paths from this prefix, so they depend on the names of the
// objects in the scene.
constexpr const char* kPage = "Main Menu/Canvas/Arsenal/Arsenal Page";

// The shipped main menu with the arsenal page open on its weapon panel.
class ArsenalPageTest : public GameWorldFixture {
protected:
    // The tutorial index is set before the scene loads, so the menu starts up with it. The arsenal
    // is then switched on by hand, and one frame lets its components start before a test uses
    // them.
    ArsenalPageTest() {
        GameData::SetTutorialIndex(3);  // past the tutorial's cards
        Load("Main Menu");
        At("Main Menu/Canvas/Arsenal").SetActive(true);
        Frames(1);
    }

    // These helpers dereference what GetComponent returns, so the path must name an object that
    // carries the component.
    StoreUIControl& Store() { return *At(kPage).GetComponent<StoreUIControl>(); }
    ArsenalSystem& Panel(const std::string& name) { return *At(std::string(kPage) + "/" + name).GetComponent<ArsenalSystem>(); }
    ArsenalButton& Item(const std::string& panel, const std::string& name) {
        return *At(std::string(kPage) + "/" + panel + "/Items/" + name).GetComponent<ArsenalButton>();
    }
};

// The prices are authored on the items. They rise with handling: a faster bullet and a steadier
// breath (muzzle velocity over sway weight in the gun table); the coin rifles come first and the
// diamond ones above them, each currency's prices rising.
TEST_F(ArsenalPageTest, RiflePricesRiseWithHandlingAndScopePricesWithMagnification) {
    // Asserted rather than expected, because the loop below indexes the table up to kRifleCount.
    ASSERT_EQ(ReadCSV::gunConfig.size(), static_cast<std::size_t>(Loadout::kRifleCount));
    using Price = std::tuple<bool, int>;  // diamonds after coins, then the amount
    // Tuples compare from the left and false sorts before true, so a coin price ranks below a
    // diamond one whatever the amounts: {false, 9000} is less than {true, 10}.
    const auto priceOf = [](const ArsenalButton& item) { return Price{!item.isCoin, item.gunValue}; };

    const ArsenalSystem& rifles = Panel("Weapon Panel");
    ASSERT_EQ(rifles.buttons.size(), static_cast<std::size_t>(Loadout::kRifleCount));
    std::vector<std::pair<float, Price>> byHandling;
    for (int i = 0; i < Loadout::kRifleCount; ++i) {
        const ArsenalButton& item = *rifles.buttons[i];
        // An item's place in the list, its gunIndex and its row in the gun table must be the same
        // number; the name check below ties the item to that row.
        EXPECT_EQ(item.gunIndex, i);
        EXPECT_GT(item.gunValue, 0) << item.gameObject().name();
        EXPECT_EQ(item.gameObject().name(), ReadCSV::gunConfig[i].Sniper);
        byHandling.emplace_back(ReadCSV::gunConfig[i].VA / ReadCSV::gunConfig[i].DS, priceOf(item));
    }
    // Pairs sort by handling first, so afterwards the prices alone must rise from one neighbour to
    // the next. The comparison is strict: two rifles at the same price fail.
    std::sort(byHandling.begin(), byHandling.end());
    for (std::size_t i = 1; i < byHandling.size(); ++i)
        EXPECT_LT(byHandling[i - 1].second, byHandling[i].second) << "rifle of handling " << byHandling[i].first;

    const ArsenalSystem& scopes = Panel("Scope Panel");
    ASSERT_EQ(scopes.buttons.size(), static_cast<std::size_t>(Loadout::kScopeCount));
    for (int i = 0; i < Loadout::kScopeCount; ++i) {
        EXPECT_EQ(scopes.buttons[i]->gunIndex, i);
        EXPECT_GT(scopes.buttons[i]->gunValue, 0);
        // Scopes are compared in list order, without sorting, so the list itself has to run from
        // the cheapest to the dearest. The first has no neighbour before it.
        if (i > 0) {
            EXPECT_LT(priceOf(*scopes.buttons[i - 1]), priceOf(*scopes.buttons[i]));
        }
    }
}

TEST_F(ArsenalPageTest, ARifleOwnedAlreadyIsNotSoldAgain) {
    // Despite the name, 1 stands for a rifle that is owned; the tests where no sale goes through
    // expect 0.
    GameData::SetIsRifleZeroLock(1);
    GameData::SetCoins(5000);
    Item("Weapon Panel", "M24").LockButtonFunction();
    Panel("Weapon Panel").BuyButtonFunction();
    EXPECT_EQ(GameData::Coins(), 5000);
    // The press is recorded as an event even though nothing is sold, so this event does not prove
    // a purchase.
    EXPECT_TRUE(traces_.Contains("event", "BuyWeapon BuyWeapon=1"));
}

TEST_F(ArsenalPageTest, APriceThatIsNotAPlainNumberSellsNothingAndSaysWhy) {
    GameData::SetCoins(5000);
    Item("Weapon Panel", "M24").LockButtonFunction();
    // "5e2" and "-5" would pass a lenient number parser, and 99999999999 does not fit in 32 bits.
    for (const char* shown : {"", "500 coins", "-5", "5e2", "99999999999"}) {
        // The label is overwritten after the item is put on show, because the sale goes by the
        // price displayed and showing an item again could replace it.
        At(std::string(kPage) + "/Weapon Panel/Buy Button/Price").GetComponent<uifw::Text>()->text = shown;
        Panel("Weapon Panel").BuyButtonFunction();
        EXPECT_EQ(GameData::IsRifleZeroLock(), 0) << shown;
        EXPECT_EQ(GameData::Coins(), 5000) << shown;
    }
    EXPECT_TRUE(traces_.Contains("log", "shows no plain price; nothing is sold"));
}

TEST_F(ArsenalPageTest, AnItemOfAnIndexNoRifleHasTakesNoMoney) {
    GameData::SetCoins(5000);
    ArsenalButton& stray = Item("Weapon Panel", "M24");
    // Valid indexes run from 0 to kRifleCount - 1, so this is the first one past the end. The same
    // M24 is then listed twice, and it is shown only after the change.
    stray.gunIndex = Loadout::kRifleCount;  // content that lists one item too many
    Panel("Weapon Panel").buttons.emplace_back(&stray);
    stray.LockButtonFunction();
    Panel("Weapon Panel").BuyButtonFunction();
    EXPECT_EQ(GameData::Coins(), 5000);
    EXPECT_TRUE(traces_.Contains("log", "M24 sells an item of no index; nothing is sold"));
}

TEST_F(ArsenalPageTest, WithNeitherItemPanelOpenTheBuyButtonDoesNothing) {
    GameData::SetCoins(5000);
    // The rifle is chosen before the panel changes, so it is the closed weapon panel that stops
    // the sale and not the lack of a chosen item. Unlike a press for an owned rifle, this one
    // records no event either.
    Item("Weapon Panel", "M24").LockButtonFunction();
    Store().AmmoPanel();
    EXPECT_TRUE(Store().isBullet);
    EXPECT_FALSE(Store().isWeapon || Store().isScope);
    Panel("Weapon Panel").BuyButtonFunction();
    EXPECT_EQ(GameData::IsRifleZeroLock(), 0);
    EXPECT_FALSE(traces_.Contains("event", "Buy"));
}

TEST_F(ArsenalPageTest, PressingALockedItemUnderItsCoverEquipsNothing) {
    Item("Weapon Panel", "Cheytac").UnlockedButtonFunction();
    // Rifle 1 is the one equipped at the start and must stay so.
    EXPECT_EQ(GameData::EquipingWeaponIndex(), 1);
    EXPECT_TRUE(traces_.Contains("log", "Cheytac is still locked; not equipped"));
}

TEST_F(ArsenalPageTest, DirectEquippingSkipsOwnershipButNotTheRangeOfItems) {
    // Rifle 8 is the Cheytac, which counts as locked in a fresh profile; this call equips it all
    // the same.
    Store().ChangeWeapon(8);
    EXPECT_EQ(GameData::EquipingWeaponIndex(), 8);
    EXPECT_TRUE(traces_.Contains("log", "EquipingWeapon: 8"));
    Store().ChangeScope(4);
    EXPECT_EQ(GameData::EquipingScopeIndex(), 4);
    // Both ends of the range are tried. With ten rifles the indexes run from 0 to 9, so 10 is
    // refused, and the refused calls must leave rifle 8 and scope 4 equipped.
    for (const int outside : {-1, Loadout::kRifleCount}) Store().ChangeWeapon(outside);
    Store().ChangeScope(Loadout::kScopeCount);
    EXPECT_EQ(GameData::EquipingWeaponIndex(), 8);
    EXPECT_EQ(GameData::EquipingScopeIndex(), 4);
    EXPECT_TRUE(traces_.Contains("log", "no rifle 10 to equip"));
}

TEST_F(ArsenalPageTest, TheTabsOpenOnePanelAndMarkItsTab) {
    StoreUIControl& store = Store();
    store.ScopePanel();
    // The flags, the active panel and the tab colours describe the same choice and have to change
    // together.
    EXPECT_TRUE(store.isScope);
    EXPECT_FALSE(store.isWeapon || store.isBullet);
    EXPECT_TRUE(store.scopePanel->activeSelf());
    EXPECT_FALSE(store.weaponPanel->activeSelf());
    EXPECT_EQ(store.scopeB->color, store.selected);
    EXPECT_EQ(store.weaponB->color, store.normal);
    store.TurnOffAllPanel();
    EXPECT_FALSE(store.scopePanel->activeSelf());
    EXPECT_EQ(store.scopeB->color, store.normal);
}

TEST_F(ArsenalPageTest, ThePageSendsItsAnalyticsEventsAndAdvancesTheTutorial) {
    StoreUIControl& store = Store();
    store.PurchaseEvent();
    store.InfoEvent();
    store.ArsenalEvent();
    const std::vector<std::string> events = traces_.Records("event");
    // The three events are taken from the end, as loading the page may have recorded others before
    // them. The assertion keeps end() - 3 inside the list.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(events.end() - 3, events.end()),
              (std::vector<std::string>{"EnterShop EnterShop=", "EnterProfile EnterProfile=", "EnterArsenal EnterArsenal="}));
    store.TutAdd();
    // The fixture started the index at 3, and one call adds one.
    EXPECT_EQ(GameData::TutorialIndex(), 4);
}

}  // namespace

namespace {

// The scope panel opens on the equipped scope, whichever item starts last.
TEST_F(ArsenalPageTest, APanelOpensOnWhatIsEquipped) {
    // Set before the panel opens, since the equipped scope decides what is shown first. Scope 2 is
    // the 4x; the 2x is 1 and the 6x is 3.
    GameData::SetEquipingScopeIndex(2);
    Store().ScopePanel();
    Frames(1);
    const ArsenalSystem& scopes = Panel("Scope Panel");
    EXPECT_EQ(scopes.ShownIndex(), 2);
    EXPECT_EQ(At(std::string(kPage) + "/Scope Panel/Big Name/Text").GetComponent<uifw::Text>()->text, "4x Scope");
}

// The bars are each rifle's share of the best in the gun table, and follow the rifle on show.
TEST_F(ArsenalPageTest, TheStatisticBarsShowTheViewedRiflesShareOfTheBest) {
    const auto barrett = RifleStatBars::SharesOf(9);
    ASSERT_TRUE(barrett);
    EXPECT_FLOAT_EQ(barrett->velocity, 1);    // the fastest bullet, 190
    EXPECT_FLOAT_EQ(barrett->steadiness, 1);  // the least sway, 0.4
    // This handling is a figure of its own, not the ratio used for the prices: by that ratio this
    // rifle, with the fastest bullet and the least sway, would have a full bar.
    EXPECT_FLOAT_EQ(barrett->handling, 0.8f / 1.2f);
    const auto m24 = RifleStatBars::SharesOf(0);
    ASSERT_TRUE(m24);
    // More velocity is better, so the share is own over best, 90 / 190 or about 0.47. Less sway is
    // better, so there it is best over own, 0.4 / 1.2 or about 0.33.
    EXPECT_FLOAT_EQ(m24->velocity, 90.0f / 190.0f);
    EXPECT_FLOAT_EQ(m24->steadiness, 0.4f / 1.2f);
    // An index past the last rifle gives no shares rather than bars at zero.
    EXPECT_FALSE(RifleStatBars::SharesOf(Loadout::kRifleCount));

    Item("Weapon Panel", "M24").LockButtonFunction();
    Frames(1);
    const std::string bars = std::string(kPage) + "/Weapon Panel/Stat/";
    const auto fill = [&](const char* bar) {
        // The fill's right anchor is a fraction of the bar's width, so it equals the share
        // directly: 0.47 fills 47 percent.
        return At(bars + bar + "/Bar/Fill").GetComponent<uifw::RectTransform>()->anchorMax.x;
    };
    EXPECT_FLOAT_EQ(fill("Velocity"), m24->velocity);
    EXPECT_FLOAT_EQ(fill("Steadiness"), m24->steadiness);
    EXPECT_FLOAT_EQ(fill("Handling"), m24->handling);
}

// The showcase's words say what is equipped; the page has no tab or panel for ammunition.
TEST_F(ArsenalPageTest, TheShowcaseSaysWhatIsInUseAndThereIsNoAmmoTab) {
    // Caption works from the indexes it is given; the label below still names what is really
    // equipped.
    EXPECT_EQ(LoadoutCaption::Caption(8, 3), "In use: Cheytac + 6x Scope");
    const auto* caption = At(std::string(kPage) + "/Loadout Label").GetComponent<uifw::Text>();
    EXPECT_EQ(caption->text, "In use: Kar98K + Red Dot");
    GameData::SetEquipingScopeIndex(1);
    // The label catches up during a frame, so the change is not looked for before one has run.
    Frames(1);
    EXPECT_EQ(caption->text, "In use: Kar98K + 2x Scope");
    // Both fields stay empty on this page although AmmoPanel can still be called, so code that
    // uses them has to allow for null.
    EXPECT_FALSE(Store().ammoB);
    EXPECT_FALSE(Store().ammoPanel);
    for (const engine::Transform* tab : At(std::string(kPage) + "/Tabs").transform().children())
        EXPECT_NE(tab->gameObject().name(), "Ammo");
}

}  // namespace
