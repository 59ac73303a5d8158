/*
 * Checks the aim view that the scope table leads to, and what happens when the table cannot be
 * used. Faulty tables are written to a content folder of the test's own; the rifle must then keep
 * its own view and the fault must be logged once. The shipped table is read through Magnification
 * and Name, and each scope is measured against the red dot.
 */
#include "game/shooting/ScopeMagnification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/data/GameData.h"
#include "support/engine/ContentFixture.h"
#include "support/game/GameWorldFixture.h"

namespace {

// A scope table of the test's own in a content folder of its own.
struct TableCase {
    const char* name;
    const char* table;  // nullptr: no table at all
    const char* logged;
};
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

class ScopeTableTest : public GameWorldFixture, public ::testing::WithParamInterface<TableCase> {
protected:
    // Warnings that name the fault and the fallback.
    long FallbackWarnings(const std::string& fault) const {
        // A line counts only if it holds the fault and also ends with the fallback, so a warning
        // that names one without the other is not taken for it.
        const auto lines = traces_.Records("log");
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(fault) != std::string::npos && line.ends_with("; the rifles keep their own aim view");
        });
    }
    ContentFixture content_;
};

TEST_P(ScopeTableTest, AFaultyTableIsNamedOnceAndTheRifleKeepsItsAuthoredView) {
    if (GetParam().table) content_.Write("resources/ScopeConfig.csv", GetParam().table);
    // Scope 4 is the last of the five, and none of the faulty tables has a row for it.
    GameData::SetEquipingScopeIndex(4);
    EXPECT_EQ(ScopeMagnification::AimFieldOfView(57, 12), 12);
    // The second call shows that a failed read is remembered: reading the table again would log
    // the fault again and make the count below 2.
    EXPECT_EQ(ScopeMagnification::AimFieldOfView(57, 12), 12);
    EXPECT_EQ(FallbackWarnings(GetParam().logged), 1) << "not logged once: " << GetParam().logged;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ScopeTableTest,
    ::testing::Values(
        TableCase{"missing", nullptr, "no text resource named \"ScopeConfig\""},
        TableCase{"wrong_header", "Index,Name,Zoom\n0,Red Dot,1.5\n",
                  "table ScopeConfig line 1: the header must be Scope,Name,Magnification"},
        TableCase{"not_a_number", "Scope,Name,Magnification\n0,Red Dot,1.5\n1,2x,two\n",
                  "table ScopeConfig line 3: Magnification must be a number from 1 to 20"},
        TableCase{"below_one", "Scope,Name,Magnification\n0,Red Dot,0\n",
                  "table ScopeConfig line 2: Magnification must be a number from 1 to 20"},
        TableCase{"out_of_order", "Scope,Name,Magnification\n0,Red Dot,1.5\n2,4x,4\n",
                  "table ScopeConfig line 3: Scope must be 1, the next index"},
        TableCase{"too_few_rows", "Scope,Name,Magnification\n0,Red Dot,1.5\n1,2x,2\n",
                  "table ScopeConfig: needs a row for each of the 5 scopes"}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped names count in red dots: the "4x Scope" shows four times what the red dot shows.
class ShippedScopeTableTest : public GameWorldFixture {};

TEST_F(ShippedScopeTableTest, EachScopesNameSaysHowManyRedDotsItMagnifies) {
    const char* const names[ScopeMagnification::kScopeCount] = {"Red Dot", "2x Scope", "4x Scope", "6x Scope",
                                                                   "8x Scope"};
    const float redDots[ScopeMagnification::kScopeCount] = {1, 2, 4, 6, 8};
    const auto redDot = ScopeMagnification::Magnification(0);
    ASSERT_TRUE(redDot);
    for (int scope = 0; scope < ScopeMagnification::kScopeCount; ++scope) {
        EXPECT_EQ(ScopeMagnification::Name(scope), names[scope]);
        // A scope without a magnification becomes 0 and fails the comparison instead of reading an
        // empty optional. With the red dot at 2.5, the last scope must give 8 * 2.5 = 20, the
        // highest value the table accepts.
        EXPECT_FLOAT_EQ(ScopeMagnification::Magnification(scope).value_or(0), redDots[scope] * *redDot) << names[scope];
    }
    // Valid indices run from 0 to kScopeCount - 1; the nearest ones outside on either side have no
    // name.
    EXPECT_EQ(ScopeMagnification::Name(ScopeMagnification::kScopeCount), std::nullopt);
    EXPECT_EQ(ScopeMagnification::Name(-1), std::nullopt);
}

}  // namespace
