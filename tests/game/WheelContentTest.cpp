/*
 * Checks the shipped content of the "Fortune Wheel" popup, once for each of its three tabs. Each
 * case shows the tab, takes its FortuneWheel and compares the spinner settings, the sectors, their
 * prizes and the widgets that display them, so that a mistake in the data fails here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/meta/wheel/FortuneWheel.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupCatalogue.h"
#include "uifw/widgets/Image.h"
#include "support/game/GameWorldFixture.h"

namespace {

using MiniGame::RewardType;

// The wheels of the shipped popup "Fortune Wheel", one case per tab.
class WheelContentTest : public GameWorldFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Gives null when the popup, the tab or the component is absent; the test then prints the log
    // records to show why.
    MiniGame::FortuneWheel* Wheel() {
        uifw::Popup* popup = uifw::PopupCatalogue::Get("Fortune Wheel");
        if (!popup) return nullptr;
        engine::Transform* tab = popup->transform().Find(GetParam());
        if (!tab) return nullptr;
        tab->gameObject().SetActive(true);  // as its tab shows it
        return tab->gameObject().GetComponent<MiniGame::FortuneWheel>();
    }
};

TEST_P(WheelContentTest, EverySectorHasAPrizeWithAnIconAndTheWheelCanDrawOne) {
    MiniGame::FortuneWheel* wheel = Wheel();
    ASSERT_NE(wheel, nullptr) << "no wheel on the tab; " << ::testing::PrintToString(traces_.Records("log"));
    ASSERT_TRUE(wheel->spinner);
    ASSERT_EQ(wheel->sectors.size(), 8u);
    EXPECT_EQ(wheel->spinner->sectorAmount, 8);
    // The spinner counts as running from 10 below the running speed. With 110 and a stop speed of
    // 100, a wheel that has already slowed would still pass as running.
    EXPECT_GT(wheel->spinner->runningSpeed, wheel->spinner->stopSpeed + 10) << "a slowing wheel would count as running";
    int totalWeight = 0;
    for (std::size_t i = 0; i < wheel->sectors.size(); ++i) {
        const MiniGame::WheelSector* sector = wheel->sectors[i].Get();
        ASSERT_NE(sector, nullptr) << "sector " << i;
        ASSERT_TRUE(sector->reward) << "sector " << i << " has no prize";
        totalWeight += sector->reward->weight;
        ASSERT_TRUE(sector->iconRoot) << "sector " << i;
        // Each sector carries one icon per reward type, named after it, and only the icon of its
        // own prize may be active. The cast below relies on the enum's values counting up from 0
        // in the order of the names.
        for (std::size_t kind = 0; kind < engine::EnumTraits<RewardType>::names.size(); ++kind) {
            const std::string name(engine::EnumTraits<RewardType>::names[kind]);
            const engine::Transform* icon = sector->iconRoot->Find(name);
            ASSERT_NE(icon, nullptr) << "sector " << i << " has no icon " << name;
            const auto* image = icon->gameObject().GetComponent<uifw::Image>();
            EXPECT_TRUE(image && image->picture) << "the icon " << name << " shows no picture";
            EXPECT_EQ(icon->gameObject().activeSelf(), static_cast<RewardType>(kind) == sector->reward->rewardType)
                << "sector " << i << ", icon " << name;
        }
        EXPECT_EQ(sector->amountText->text, std::to_string(sector->reward->amount)) << "sector " << i;
    }
    // The draw goes by weight, so a wheel whose weights are all 0 has no sector to land on.
    EXPECT_GT(totalWeight, 0);
}

INSTANTIATE_TEST_SUITE_P(Tabs, WheelContentTest, ::testing::Values("Free Wheel", "Gem Wheel", "Cash Wheel"));

}  // namespace
