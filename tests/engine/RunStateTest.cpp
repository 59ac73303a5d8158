/*
 * Tests the registry of reset functions: ResetAll runs them, and Names lists them, once per name
 * and in name order, whatever the order of registration. The resets here append to the shared list
 * in Calls, which shows who ran and when.
 */
#include "engine/system/RunState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void ResetZulu() { Calls().push_back("zulu"); }
void ResetAlpha() { Calls().push_back("alpha"); }
void ResetAlphaAgain() { Calls().push_back("alpha again"); }

// Registered in the order a linker might run them, not in name order.
const engine::RunState::Registration zulu("RunStateTest.zulu", &ResetZulu);
const engine::RunState::Registration alpha("RunStateTest.alpha", &ResetAlpha);
// This name is taken already. The first registration stands, so "alpha again" is missing from the
// expected calls.
const engine::RunState::Registration alphaAgain("RunStateTest.alpha", &ResetAlphaAgain);

TEST(RunStateTest, ResetAllCallsEveryResetOnceInNameOrder) {
    Calls().clear();
    engine::RunState::ResetAll();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"alpha", "zulu"}));
}

TEST(RunStateTest, NamesAreListedOnceInNameOrder) {
    const std::vector<std::string> names = engine::RunState::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "RunStateTest.alpha"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "RunStateTest.zulu"), 1);
}

}  // namespace
