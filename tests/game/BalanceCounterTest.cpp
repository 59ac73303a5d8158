/*
 * Checks that coin and diamond counters write their balance into the Text beside them when they
 * are created and again whenever GameData sets that balance. Destroying a counter has to end its
 * registration.
 */
#include <gtest/gtest.h>

#include "game/data/GameData.h"
#include "game/ui/ChangeCoin.h"
#include "game/ui/ChangeDiamond.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/widgets/Text.h"

namespace {

class BalanceCounterTest : public GameWorldFixture {
protected:
    // The Text is added before the counter, which writes the balance into it as soon as it is
    // created.
    template <class Counter>
    uifw::Text& MakeCounter(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* text = object->AddComponent<uifw::Text>();
        object->AddComponent<Counter>();
        return *text;
    }
};

TEST_F(BalanceCounterTest, ACounterShowsTheBalanceWhenCreatedAndAfterEveryChange) {
    uifw::Text& first = MakeCounter<ChangeCoin>("Coins A");
    uifw::Text& second = MakeCounter<ChangeCoin>("Coins B");
    // A fresh profile starts with 200 coins, shown before any SetCoins call.
    EXPECT_EQ(first.text, "200");
    GameData::SetCoins(1234);
    EXPECT_EQ(first.text, "1234");
    EXPECT_EQ(second.text, "1234");
    GameData::SetCoins(-5);
    EXPECT_EQ(first.text, "-5");

    uifw::Text& gems = MakeCounter<ChangeDiamond>("Gems");
    GameData::SetDiamonds(7);
    EXPECT_EQ(gems.text, "7");
    EXPECT_EQ(first.text, "-5");  // a diamond change leaves the coin counters alone
}

TEST_F(BalanceCounterTest, ADestroyedCounterIsNotToldAndItsReplacementIs) {
    uifw::Text& old = MakeCounter<ChangeCoin>("Old");
    // DestroyImmediate removes the counter before the next statement runs, so SetCoins below meets
    // only the replacement.
    engine::DestroyImmediate(&old.gameObject());
    uifw::Text& replacement = MakeCounter<ChangeCoin>("New");
    GameData::SetCoins(99);  // would touch freed memory if the old counter were still registered
    EXPECT_EQ(replacement.text, "99");
}

}  // namespace
