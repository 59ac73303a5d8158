/*
 * Checks the random helpers in Extensions: picking an index by weight, picking several elements,
 * and shuffling a list. SetUp reseeds the shared generator before each test, so a test's draws do
 * not depend on which tests ran earlier. Likelihoods are checked by tallying thousands of draws in
 * a map and comparing each tally with its expected share; edge cases are checked by exact results
 * or by the exception thrown.
 */
#include "game/util/Extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/system/Random.h"

namespace Misc {
namespace {

// Frequencies are counted over a fixed seed, so each check has one outcome; the bounds are many
// standard deviations wide so that they still hold for any sound generator.
class ExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::Seed(77); }
};

// An index that was not drawn has no entry, so count(i) == 0 means it never came up. The key -1
// collects draws that found nothing to choose.
std::map<int, int> CountWeightedDraws(const std::vector<int>& weights, int draws) {
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[Extensions::RandomIndexByWeight(weights)];
    return counts;
}

TEST_F(ExtensionsTest, WeightedIndexFollowsTheWeights) {
    const std::map<int, int> counts = CountWeightedDraws({1, 0, 3}, 40000);
    EXPECT_EQ(counts.count(1), 0u);
    EXPECT_EQ(counts.count(-1), 0u);
    // The weights add up to 4, so index 0 should get a quarter of 40000 draws and index 2 three
    // quarters. The standard deviation is about 87, far inside the bound of 1000.
    EXPECT_NEAR(counts.at(0), 10000, 1000);
    EXPECT_NEAR(counts.at(2), 30000, 1000);
}

TEST_F(ExtensionsTest, WeightedIndexWithHugeWeightsDoesNotOverflow) {
    // The four weights add up to 8589934588, which does not fit a 32-bit int, so the total has to
    // be kept in a wider type.
    const std::map<int, int> counts = CountWeightedDraws({INT_MAX, INT_MAX, INT_MAX, INT_MAX}, 40000);
    EXPECT_EQ(counts.count(-1), 0u);
    for (int index = 0; index < 4; ++index) EXPECT_NEAR(counts.at(index), 10000, 1000) << index;
}

TEST_F(ExtensionsTest, WeightedIndexWithOneChoiceOrNone) {
    struct Case {
        std::vector<int> weights;
        // The index that all 200 draws must return, or -1 when no weight is positive.
        int only;
    };
    // A negative weight counts as zero and does not reduce the total: {-5, 2} would sum to -3, yet
    // index 1 must still be chosen each time.
    const Case cases[] = {
        {{}, -1}, {{0, 0, 0}, -1}, {{-3}, -1}, {{-3, 0}, -1}, {{7}, 0}, {{0, 0, 5}, 2}, {{-5, 2}, 1}, {{4, -9}, 0},
    };
    for (const Case& c : cases) {
        const std::map<int, int> counts = CountWeightedDraws(c.weights, 200);
        // Comparing whole maps checks both that the expected index came 200 times and that no
        // other index appeared.
        EXPECT_EQ(counts, (std::map<int, int>{{c.only, 200}})) << ::testing::PrintToString(c.weights);
    }
}

TEST_F(ExtensionsTest, RandomElementsComeFromDistinctPositions) {
    const std::vector<std::string> names = {"a", "a", "b", "c"};
    // Taking 4 of 4 must return each position once, so "a" comes back twice: positions are
    // distinct, values need not be. The order is random, hence the sort.
    std::vector<std::string> all = Extensions::GetRandomElems(names, 4);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"a", "a", "b", "c"}));

    const std::vector<int> numbers = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int round = 0; round < 100; ++round) {
        const std::vector<int> some = Extensions::GetRandomElems(numbers, 5);
        ASSERT_EQ(some.size(), 5u);
        // The numbers all differ, so a set as large as the result proves that no position was
        // picked twice.
        EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), 5u);
    }
    EXPECT_TRUE(Extensions::GetRandomElems(numbers, 0).empty());
}

TEST_F(ExtensionsTest, RandomElementsAreEquallyLikely) {
    const std::vector<int> list = {10, 20, 30, 40, 50};
    std::map<int, int> firsts;
    for (int i = 0; i < 30000; ++i) ++firsts[Extensions::GetRandomElems(list, 1).front()];
    ASSERT_EQ(firsts.size(), 5u);
    // 30000 draws over five elements make 6000 each.
    for (const auto& [value, count] : firsts) EXPECT_NEAR(count, 6000, 600) << value;
}

TEST_F(ExtensionsTest, AskingForTooManyOrANegativeNumberOfElementsThrows) {
    const std::vector<int> list = {1, 2, 3};
    // Negative counts must give the same error as counts beyond the list's size, down to INT_MIN,
    // which has no positive counterpart in int.
    for (int num : {4, 100, -1, INT_MIN}) {
        try {
            Extensions::GetRandomElems(list, num);
            ADD_FAILURE() << "no error for " << num;
        } catch (const std::length_error& error) {
            EXPECT_STREQ(error.what(), "List member is not enough") << num;
        }
    }
    EXPECT_THROW(Extensions::GetRandomElems(std::vector<int>{}, 1), std::length_error);
}

TEST_F(ExtensionsTest, ShuffledListIsAPermutationAndLeavesTheInputAlone) {
    EXPECT_TRUE(Extensions::DisOrderedList(std::vector<int>{}).empty());
    const std::vector<int> input = {5, 3, 3, 9, 1, 7};
    const std::vector<int> copy = input;
    std::vector<int> shuffled = Extensions::DisOrderedList(input);
    EXPECT_EQ(input, copy);
    // Sorting undoes the shuffle, so equality shows that nothing was lost, added or merged,
    // including the repeated 3.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 3, 3, 5, 7, 9}));
}

TEST_F(ExtensionsTest, EveryOrderIsEquallyLikely) {
    const std::vector<char> input = {'x', 'y', 'z'};
    std::map<std::vector<char>, int> orders;
    for (int i = 0; i < 12000; ++i) ++orders[Extensions::DisOrderedList(input)];
    ASSERT_EQ(orders.size(), 6u);
    // Three different elements have 3! = 6 orders, so 12000 shuffles give about 2000 of each.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 2000, 300) << std::string(order.begin(), order.end());
}

}  // namespace
}  // namespace Misc
