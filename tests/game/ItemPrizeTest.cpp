/*
 * Checks that the wheel's table of item prizes is either good as a whole or refused as a whole.
 * The fixture works on its own copy of the content: a test edits the parsed table in memory,
 * writes it back, and only then asks ItemPrize about it. The parameterised cases spoil the table
 * in one way apiece and expect the check and the lookup to give the same message. The last test
 * carries one such fault through to the start of the game, which must fail with it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "engine/system/AppPaths.h"
#include "game/GameStartup.h"
#include "game/meta/wheel/ItemPrize.h"
#include "support/game/GameWorldFixture.h"

namespace {

using MiniGame::ItemPrize;
using MiniGame::RewardType;
using nlohmann::json;

// A copy of the shipped content whose item prize table a test may change.
class ItemPrizeTest : public GameWorldFixture {
protected:
    // The whole tree is copied, not just the table, so code that reads other content still finds
    // it once the content directory points at the copy.
    ItemPrizeTest() {
        std::filesystem::copy(ContentDirectory(), content_.Path(), std::filesystem::copy_options::recursive);
        engine::AppPaths::SetContentDirectory(content_.Path().string());
        std::ifstream(content_.File(kFile)) >> table_;
    }
    // Edits to table_ reach the game only through this call. The stream is a temporary that closes
    // at the end of the statement, so the text is in the file before the next line reads it.
    void WriteTable() const { std::ofstream(content_.File(kFile)) << table_.dump(2); }
    json& Entry(int index) { return table_["items"][index]; }  // 0 is the Kar98K, 5 the ACOG scope

    static constexpr const char* kFile = "wheels/ItemPrizes.json";
    TempDir content_{"sniper-content"};
    json table_;
};

// The index counts within the kind, not within the table: the Kar98K is entry 0 here but rifle 1.
// Coins is a valid reward type without an item, so the lookup fails with a reason.
TEST_F(ItemPrizeTest, TheShippedTableIsSoundAndNamesEachItem) {
    EXPECT_EQ(ItemPrize::CheckTable(), "");
    std::string error;
    const auto kar = ItemPrize::Find(RewardType::Sniper98K, error);
    ASSERT_TRUE(kar) << error;
    EXPECT_EQ(kar->kind, ArsenalKind::Rifle);
    EXPECT_EQ(kar->index, 1);
    EXPECT_EQ(kar->name, "Kar98K");
    EXPECT_EQ(kar->ownedCoins, 1000);
    EXPECT_FALSE(ItemPrize::Find(RewardType::Coins, error));
    EXPECT_EQ(error, "wheels/ItemPrizes.json: Coins is no rifle or scope");
}

// One spoilt entry; the whole table is refused, naming the entry and the field.
struct BadTable {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // must be unique.
    const char* name;
    // Takes the whole table rather than one entry, so a case can also remove an entry.
    std::function<void(json& table)> spoil;
    const char* fault;  // after "wheels/ItemPrizes.json: "
};
void PrintTo(const BadTable& c, std::ostream* out) { *out << c.name; }

class ItemPrizeRefusedTest : public ItemPrizeTest, public ::testing::WithParamInterface<BadTable> {};

// The lookup asks for Sniper98K even where the spoilt entry is another one, such as items[4]; that
// shows one bad entry withholds the good ones too.
TEST_P(ItemPrizeRefusedTest, NamingTheEntryAndTheFieldAndNoItemIsFound) {
    GetParam().spoil(table_);
    WriteTable();
    const std::string expected = std::string(kFile) + ": " + GetParam().fault;
    EXPECT_EQ(ItemPrize::CheckTable(), expected);
    std::string error;
    EXPECT_FALSE(ItemPrize::Find(RewardType::Sniper98K, error)) << "a bad table pays no item, not the wrong one";
    EXPECT_EQ(error, expected);
}

// The large numbers test that the range is checked before narrowing: 4294968296 is 2^32 + 1000 and
// would wrap to a plausible 1000 coins. The index limit depends on the kind, 0 to 9 for the rifle
// in entry 0 and 0 to 4 for the scope in entry 5.
INSTANTIATE_TEST_SUITE_P(
    Entries, ItemPrizeRefusedTest,
    ::testing::Values(
        // Read as an int it wraps to 2: "You won the Kar98K!" and the SVD unlocked.
        BadTable{"IndexPastAnInt", [](json& t) { t["items"][0]["index"] = 4294967298LL; },
                 "items[0]: index: 4294967298 is outside 0 to 9"},
        BadTable{"IndexPastEverything", [](json& t) { t["items"][0]["index"] = 18446744073709551615ULL; },
                 "items[0]: index: 18446744073709551615 is outside 0 to 9"},
        BadTable{"NegativeIndex", [](json& t) { t["items"][0]["index"] = -1; }, "items[0]: index: -1 is outside 0 to 9"},
        BadTable{"NoSuchScope", [](json& t) { t["items"][5]["index"] = 5; }, "items[5]: index: 5 is outside 0 to 4"},
        BadTable{"FractionalIndex", [](json& t) { t["items"][0]["index"] = 1.5; },
                 "items[0]: index: expected a whole number, found a number"},
        BadTable{"NegativeCoins", [](json& t) { t["items"][1]["ownedCoins"] = -5; },
                 "items[1]: ownedCoins: -5 is outside 0 to 1000000"},
        BadTable{"CoinsPastAnInt", [](json& t) { t["items"][1]["ownedCoins"] = 4294968296LL; },
                 "items[1]: ownedCoins: 4294968296 is outside 0 to 1000000"},
        BadTable{"MissingCoins", [](json& t) { t["items"][1].erase("ownedCoins"); }, "items[1]: ownedCoins: missing"},
        BadTable{"NoItem", [](json& t) { t["items"][2]["rewardType"] = "Coins"; },
                 "items[2]: rewardType: Coins is no rifle or scope"},
        BadTable{"UnknownType", [](json& t) { t["items"][2]["rewardType"] = "SniperM1"; },
                 "items[2]: rewardType: unknown value \"SniperM1\""},
        BadTable{"Twice", [](json& t) { t["items"][3]["rewardType"] = "SniperSvd"; },
                 "items[3]: rewardType: SniperSvd has an entry already"},
        BadTable{"Forgotten", [](json& t) { t["items"].erase(t["items"].size() - 1); },
                 "no entry for Scope6X (every rifle and scope prize needs one)"},
        BadTable{"MisspeltField", [](json& t) { t["items"][4]["ownedCoin"] = 5; }, "items[4]: unknown field \"ownedCoin\""},
        BadTable{"NoKind", [](json& t) { t["items"][4]["kind"] = "pistol"; }, "items[4]: kind: \"rifle\" or \"scope\""},
        BadTable{"NoName", [](json& t) { t["items"][4]["name"] = ""; }, "items[4]: name: a non-empty text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemPrizeTest, ABadTableStopsTheStartRatherThanLosingAPrizeLater) {
    Entry(0)["index"] = 4294967298LL;
    WriteTable();
    std::string error;
    EXPECT_FALSE(StartGame(*world_, error));
    EXPECT_EQ(error, "configuration: wheels/ItemPrizes.json: items[0]: index: 4294967298 is outside 0 to 9");
}

}  // namespace
