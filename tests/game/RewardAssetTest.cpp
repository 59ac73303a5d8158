/*
 * Checks how a prize is read from its JSON: values at both ends of their ranges are accepted, and
 * a bad field gives no prize but an error naming the file and the field. Tests write the JSON
 * through the content fixture and look it up with RewardAsset::Find.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "game/data/RewardAsset.h"
#include "support/engine/ContentFixture.h"

namespace {

using MiniGame::RewardAsset;
using nlohmann::json;

// A valid prize; each refused case spoils one field of it, so the error can only come from that
// field.
json SoundPrize() { return {{"rewardType", "Coins"}, {"secondRewardType", "Coins"}, {"amount", 500}, {"weight", 8}}; }

class RewardAssetTest : public ::testing::Test {
protected:
    // Replaces the same file each time; error is filled when the result is null.
    const RewardAsset* Read(const json& prize, std::string& error) {
        content_.Write("rewards/Prize.json", prize.dump());
        return RewardAsset::Find("Prize", library_, error);
    }
    ContentFixture content_;
    engine::ContentLibrary library_;
};

TEST_F(RewardAssetTest, APrizeAtTheEndsOfItsRangesIsRead) {
    for (const auto& [amount, weight] : {std::pair{0, 0}, std::pair{1000000, 10000}}) {
        // A new library for each pair, so the second lookup cannot return a prize kept from the
        // first.
        engine::ContentLibrary library;
        content_.Write("rewards/Prize.json", json{{"rewardType", "Gem"}, {"secondRewardType", "Coins"},
                                                  {"amount", amount}, {"weight", weight}}
                                                 .dump());
        std::string error;
        const RewardAsset* prize = RewardAsset::Find("Prize", library, error);
        ASSERT_NE(prize, nullptr) << error;
        EXPECT_EQ(prize->amount, amount);
        EXPECT_EQ(prize->weight, weight);
    }
}

struct BadPrize {
    const char* name;
    std::function<void(json&)> spoil;
    const char* fault;  // after "rewards/Prize.json: "
};
void PrintTo(const BadPrize& c, std::ostream* out) { *out << c.name; }

class RewardAssetRefusedTest : public RewardAssetTest, public ::testing::WithParamInterface<BadPrize> {};

TEST_P(RewardAssetRefusedTest, NamingTheFileAndTheField) {
    json prize = SoundPrize();
    GetParam().spoil(prize);
    std::string error;
    EXPECT_EQ(Read(prize, error), nullptr);
    // The whole message is compared, so a further fault in it would fail too.
    EXPECT_EQ(error, std::string("rewards/Prize.json: ") + GetParam().fault);
}

// 4294967298 is 2^32 + 2: cut to 32 bits it would become 2, a valid amount, so it has to be
// refused before it is narrowed. 10001 is one past the largest weight, and a missing weight is an
// error, not a zero.
INSTANTIATE_TEST_SUITE_P(
    Prizes, RewardAssetRefusedTest,
    ::testing::Values(
        BadPrize{"NegativeAmount", [](json& p) { p["amount"] = -1; }, "amount: -1 is outside 0 to 1000000"},
        BadPrize{"HugeAmount", [](json& p) { p["amount"] = 2147483647; }, "amount: 2147483647 is outside 0 to 1000000"},
        BadPrize{"AmountPastAnInt", [](json& p) { p["amount"] = 4294967298LL; }, "amount: integer out of range"},
        BadPrize{"NegativeWeight", [](json& p) { p["weight"] = -1; }, "weight: -1 is outside 0 to 10000"},
        BadPrize{"HugeWeight", [](json& p) { p["weight"] = 10001; }, "weight: 10001 is outside 0 to 10000"},
        BadPrize{"ForgottenWeight", [](json& p) { p.erase("weight"); }, "weight: missing"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
