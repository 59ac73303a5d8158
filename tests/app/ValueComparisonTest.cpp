/*
 * Checks how two inspected values compare under an operator given as text. The text is parsed
 * first, which may give nothing, and the parsed operator then drives the comparison, its own
 * spelling and the question whether it needs numbers. A comparison has three outcomes, so two
 * values that cannot be compared are told apart from two that merely differ.
 */
#include "app/headless/ValueComparison.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::InspectValue;
using Outcome = ValueComparison::Outcome;

struct CompareCase {
    InspectValue actual;
    const char* op;
    InspectValue expected;
    Outcome outcome;
};

// The types are weighed before the values: int and float mix freely, bools and strings take only
// == and != against their own type, and other pairings are Incomparable. So 1 != true is
// Incomparable, not Holds. The ~= rows place the tolerance between 0.00009, which still passes,
// and 0.0002, which does not.
TEST(ValueComparisonTest, ComparesNumbersAsNumbersAndTheRestByEquality) {
    const std::string s = "abc";
    const std::vector<CompareCase> cases = {
        {3, "==", 3, Outcome::Holds},
        {3, "==", 3.0f, Outcome::Holds},
        {3.0f, "==", 3, Outcome::Holds},
        {3, "==", 4, Outcome::Fails},
        {3, "!=", 4, Outcome::Holds},
        {3, "!=", 3.0f, Outcome::Fails},
        {2.5f, "<", 3, Outcome::Holds},
        {3, "<", 3, Outcome::Fails},
        {3, "<=", 3, Outcome::Holds},
        {3.5f, "<=", 3, Outcome::Fails},
        {4, ">", 3.5f, Outcome::Holds},
        {3, ">", 3, Outcome::Fails},
        {3, ">=", 3, Outcome::Holds},
        {2, ">=", 3, Outcome::Fails},
        {0.1f, "==", 0.1f, Outcome::Holds},
        {1.00009f, "~=", 1, Outcome::Holds},
        {0.99991f, "~=", 1.0f, Outcome::Holds},
        {1.0002f, "~=", 1, Outcome::Fails},
        {1.00009f, "==", 1, Outcome::Fails},
        {true, "==", true, Outcome::Holds},
        {true, "==", false, Outcome::Fails},
        {true, "!=", false, Outcome::Holds},
        {s, "==", std::string("abc"), Outcome::Holds},
        {s, "==", std::string("abd"), Outcome::Fails},
        {s, "!=", std::string("abd"), Outcome::Holds},
        {s, "!=", std::string("abc"), Outcome::Fails},
        {s, "<", std::string("abd"), Outcome::Incomparable},
        {true, ">", false, Outcome::Incomparable},
        {1, "==", true, Outcome::Incomparable},
        {true, "!=", 1, Outcome::Incomparable},
        {std::string("3"), "==", 3, Outcome::Incomparable},
        {std::string("true"), "==", true, Outcome::Incomparable},
        {std::string("3"), "<", 4, Outcome::Incomparable},
    };
    for (const CompareCase& c : cases) {
        const auto op = ValueComparison::ParseOp(c.op);
        // Ends the test on a spelling that does not parse, because the next line dereferences the
        // result.
        ASSERT_TRUE(op) << c.op;
        EXPECT_EQ(ValueComparison::Compare(c.actual, *op, c.expected), c.outcome)
            << engine::FormatInspectValue(c.actual) << " " << c.op << " " << engine::FormatInspectValue(c.expected);
    }
}

TEST(ValueComparisonTest, SpellsEveryOperatorAsItIsWritten) {
    for (const char* spelling : {"==", "!=", "<", "<=", ">", ">=", "~="}) {
        const auto op = ValueComparison::ParseOp(spelling);
        ASSERT_TRUE(op) << spelling;
        EXPECT_EQ(ValueComparison::Spelling(*op), spelling);
        // Wrapped in std::string because != between two char pointers would compare addresses, not
        // text.
        EXPECT_EQ(ValueComparison::NeedsNumbers(*op), std::string(spelling) != "==" && std::string(spelling) != "!=");
    }
    // Near misses must give no operator, not the closest one.
    for (const char* unknown : {"=", "<>", "=~", "eq", ""}) EXPECT_FALSE(ValueComparison::ParseOp(unknown)) << unknown;
}

}  // namespace
