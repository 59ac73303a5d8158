/*
 * Parses short literal texts with ParseCsv and compares the resulting header, separator, rows and
 * issues with hand-written expectations, then does the same for single cells with ParseFloatCell
 * and ParseIntCell. The table tests walk an array of cases and hand the rows to ExpectRows, which
 * also checks the line number kept with a row. One group covers clean texts, another the texts
 * that yield issues, and a third the mode in which a quoted cell may span lines. The last test
 * joins the two halves by parsing a table and converting its cells one at a time.
 */
#include "game/data/CsvCell.h"
#include "game/data/CsvTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {
namespace {

using namespace std::string_literals;
using Cells = std::vector<std::string>;

struct ExpectedRow {
    int line;
    Cells cells;
};

// The size check is an ASSERT because the loop indexes table.rows by the expected count. A failed
// ASSERT leaves only this helper, so the calling test carries on with its other checks.
void ExpectRows(const CsvTable& table, const std::vector<ExpectedRow>& expected) {
    ASSERT_EQ(table.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(table.rows[i].line, expected[i].line);
        EXPECT_EQ(table.rows[i].cells, expected[i].cells);
    }
}

TEST(CsvTable, ReadsLinesSeparatorsAndQuotes) {
    struct Case {
        std::string_view name;
        std::string text;
        Cells header;
        int headerLine;
        // Decided by the header alone: whichever of tab and semicolon comes first in it, or a
        // comma if it has neither. Data lines have no say, so "1,5;2,5;x" under "a;b;c" gives
        // three cells with their commas kept.
        char separator;
        std::vector<ExpectedRow> rows;
    };
    const Case cases[] = {
        {"comma by default", "a,b\n1,2\n", {"a", "b"}, 1, ',', {{2, {"1", "2"}}}},
        {"semicolon in the header splits every line at it", "a;b;c\n1,5;2,5;x\n", {"a", "b", "c"}, 1, ';',
         {{2, {"1,5", "2,5", "x"}}}},
        {"tab in the header", "a\tb,c\n1\t2,3\n", {"a", "b,c"}, 1, '\t', {{2, {"1", "2,3"}}}},
        {"first of tab and semicolon wins", "a;b\tc\n1;2\t3\n", {"a", "b\tc"}, 1, ';', {{2, {"1", "2\t3"}}}},
        {"comment between rows keeps the order", "a,b\n1,2\n# note,x\n3,4\n", {"a", "b"}, 1, ',',
         {{2, {"1", "2"}}, {4, {"3", "4"}}}},
        {"comments and empty lines before the header", "# made by hand\n\nx,y\n1,2", {"x", "y"}, 3, ',',
         {{4, {"1", "2"}}}},
        {"hash after the first character is data", "a,b\n #1,2#\n", {"a", "b"}, 1, ',', {{2, {" #1", "2#"}}}},
        {"CRLF line ends", "a,b\r\n1,2\r\n\r\n3,4\r\n", {"a", "b"}, 1, ',', {{2, {"1", "2"}}, {4, {"3", "4"}}}},
        {"CR line ends", "a,b\r1,2\r3,4", {"a", "b"}, 1, ',', {{2, {"1", "2"}}, {3, {"3", "4"}}}},
        {"LF then CR are two line ends", "a,b\n\r1,2", {"a", "b"}, 1, ',', {{3, {"1", "2"}}}},
        {"cells are not trimmed", "a,b\n 1 , x \n", {"a", "b"}, 1, ',', {{2, {" 1 ", " x "}}}},
        {"a blank line is a row", "a\n \n", {"a"}, 1, ',', {{2, {" "}}}},
        {"empty cells", "a,b,c\n,,\n1,,\n", {"a", "b", "c"}, 1, ',', {{2, {"", "", ""}}, {3, {"1", "", ""}}}},
        {"quoted separator and doubled quotes", "name,v\n\"Smith, J\",\"say \"\"hi\"\"\"\n", {"name", "v"}, 1, ',',
         {{2, {"Smith, J", "say \"hi\""}}}},
        {"quoted cells with semicolons", "a;b\n\"x;y\";\"\"\n", {"a", "b"}, 1, ';', {{2, {"x;y", ""}}}},
        {"quote inside a plain cell is kept", "a,b\n5\"x,\"\"\"\"\n", {"a", "b"}, 1, ',', {{2, {"5\"x", "\""}}}},
        {"quoted header cells", "\"a,b\",c\n1,2\n", {"a,b", "c"}, 1, ',', {{2, {"1", "2"}}}},
        {"more or fewer cells than the header", "a,b\n1\n1,2,3\n", {"a", "b"}, 1, ',',
         {{2, {"1"}}, {3, {"1", "2", "3"}}}},
        {"header only", "a,b\n", {"a", "b"}, 1, ',', {}},
        {"empty text", "", {}, 0, ',', {}},
        {"only comments and empty lines", "# x\n\r\n#y", {}, 0, ',', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const CsvTable table = ParseCsv(c.text);
        EXPECT_EQ(table.header, c.header);
        EXPECT_EQ(table.headerLine, c.headerLine);
        EXPECT_EQ(table.separator, c.separator);
        ExpectRows(table, c.rows);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(table.issues.empty()) << table.issues.front().message;
    }
}

TEST(CsvTable, ReportsFormatProblemsWithTheirLineAndStillReadsTheRow) {
    struct Case {
        std::string_view name;
        std::string text;
        CsvIssueKind kind;
        int issueLine;
        // A fragment that pins the message to the right place; cell and column numbers in messages
        // count from 1.
        std::string messageMentions;
        std::vector<ExpectedRow> rows;
    };
    const Case cases[] = {
        {"repeated header cell", "id,name,id\n1,2,3\n", CsvIssueKind::RepeatedHeaderCell, 1, "\"id\"",
         {{2, {"1", "2", "3"}}}},
        {"header compared exactly, after comments", "#x\n\nA,a,A\n1,2,3\n", CsvIssueKind::RepeatedHeaderCell, 3,
         "column 3 repeats column 1", {{4, {"1", "2", "3"}}}},
        {"unterminated quote takes the rest of the line", "a,b,c\n1,2\n3,\"x,y\n5,6\n",
         CsvIssueKind::UnterminatedQuote, 3, "cell 2", {{2, {"1", "2"}}, {3, {"3", "x,y"}}, {4, {"5", "6"}}}},
        {"text after a closing quote stays in the cell", "a;b\r\n\"ab\"cd;2\r\n", CsvIssueKind::TextAfterClosingQuote, 2,
         "cell 1", {{2, {"abcd", "2"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const CsvTable table = ParseCsv(c.text);
        ExpectRows(table, c.rows);
        // Stops the case here if there is no issue, since front() below needs one.
        ASSERT_EQ(table.issues.size(), 1u);
        const CsvIssue& issue = table.issues.front();
        EXPECT_EQ(issue.kind, c.kind);
        EXPECT_EQ(issue.line, c.issueLine);
        EXPECT_NE(issue.message.find("line " + std::to_string(c.issueLine)), std::string::npos) << issue.message;
        EXPECT_NE(issue.message.find(c.messageMentions), std::string::npos) << issue.message;
    }
}

TEST(CsvTable, QuotedLineBreaksStayInTheCellOnlyWhenAsked) {
    struct Case {
        std::string_view name;
        std::string text;
        std::vector<ExpectedRow> rows;  // read with line breaks kept in quoted cells
        std::size_t issues;
    };
    const Case cases[] = {
        {"LF, CRLF and CR inside quotes", "a,b\n\"x\ny\",1\n\"p\r\nq\rr\",2\n3,4\n",
         {{2, {"x\ny", "1"}}, {4, {"p\r\nq\rr", "2"}}, {7, {"3", "4"}}}, 0},
        {"a hash or a blank line inside quotes is data", "a\n\"1\n#2\n\n3\"\n", {{2, {"1\n#2\n\n3"}}}, 0},
        {"text after the closing quote on the next line", "a,b\n\"x\ny\"z,1\n", {{2, {"x\nyz", "1"}}}, 1},
        {"a quote that never closes keeps to its line", "a,b\n1,\"x\n2,3\n", {{2, {"1", "x"}}, {3, {"2", "3"}}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        // Each text is parsed twice: here with breaks allowed inside quotes, and further down with
        // the default mode, where no cell may contain a CR or LF.
        const CsvTable table = ParseCsv(c.text, CsvQuotedLineBreaks::StayInTheCell);
        ExpectRows(table, c.rows);
        EXPECT_EQ(table.issues.size(), c.issues);
        // The tables' own rule: a line break always ends the cell.
        for (const CsvRow& row : ParseCsv(c.text).rows)
            for (const std::string& cell : row.cells) EXPECT_EQ(cell.find_first_of("\r\n"), std::string::npos) << cell;
    }
}

TEST(CsvTable, AProblemAfterAQuotedLineBreakNamesItsOwnLine) {
    const CsvTable table = ParseCsv("a,b\n\"x\n\ny\"z,1\n", CsvQuotedLineBreaks::StayInTheCell);
    ASSERT_EQ(table.issues.size(), 1u);
    EXPECT_EQ(table.issues[0].kind, CsvIssueKind::TextAfterClosingQuote);
    EXPECT_EQ(table.issues[0].line, 4);
    ExpectRows(table, {{2, {"x\n\nyz", "1"}}});
}

// The first x and the first y are fine; columns 3, 4 and 5 each repeat an earlier cell, which
// makes three issues rather than one per distinct name.
TEST(CsvTable, EveryRepeatedHeaderCellIsReported) {
    const CsvTable table = ParseCsv("x,y,x,y,x\n");
    ASSERT_EQ(table.issues.size(), 3u);
    for (const CsvIssue& issue : table.issues) EXPECT_EQ(issue.kind, CsvIssueKind::RepeatedHeaderCell);
}

TEST(CsvCell, FloatCells) {
    struct Case {
        std::string_view cell;
        std::optional<float> expected;
    };
    // The expected numbers all have exact binary forms, so plain equality works without a
    // tolerance. Blanks around a number are accepted here because ParseCsv leaves them in the
    // cell. 1e39 is above the float range and 1e-50 below it; both give no value instead of
    // infinity or zero.
    const Case cases[] = {
        {"2.5", 2.5f},   {" 2.5\t", 2.5f}, {"+1.5", 1.5f}, {"-0.25", -0.25f}, {"1e3", 1000.0f},
        {"-2.5E-1", -0.25f}, {".5", 0.5f}, {"7", 7.0f},   {"0", 0.0f},
        // not numbers
        {"abc", {}},  {"", {}},    {"  ", {}},   {"2,5", {}},       {"1.5x", {}}, {"1 2", {}},
        {"nan", {}},  {"inf", {}}, {"-infinity", {}}, {"1e39", {}}, {"1e-50", {}},
        {"+-1", {}},  {"++1", {}}, {"+", {}},    {"0x10", {}},      {"1e", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell));
        EXPECT_EQ(ParseFloatCell(c.cell), c.expected);
    }
}

TEST(CsvCell, IntCells) {
    struct Case {
        std::string_view cell;
        std::optional<int> expected;
    };
    // Both int limits convert, and one step past either gives no value instead of wrapping. The
    // twenty-digit number would not fit 64 bits either. Leading zeros stay decimal, so "007" is 7.
    const Case cases[] = {
        {"42", 42}, {" -7 ", -7}, {"+5", 5}, {"007", 7}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        // not integers
        {"2147483648", {}}, {"-2147483649", {}}, {"99999999999999999999", {}},
        {"1.0", {}}, {"1e3", {}}, {"abc", {}}, {"", {}}, {"12a", {}}, {"+-3", {}}, {"0x1F", {}}, {"1 000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell));
        EXPECT_EQ(ParseIntCell(c.cell), c.expected);
    }
}

TEST(CsvCell, GunAndLadderRowsConvertCellByCell) {
    const CsvTable guns = ParseCsv("Sniper,VA,DS,FS,CS,SS\nM24,2.5,fast,1,0.5,2\n");
    ASSERT_EQ(guns.rows.size(), 1u);
    // A reference into guns, so the table has to outlive it.
    const Cells& gun = guns.rows[0].cells;
    EXPECT_EQ(ParseFloatCell(gun[1]), 2.5f);
    // A word in a numeric column spoils only its own cell: the row is still read and its other
    // cells still convert.
    EXPECT_EQ(ParseFloatCell(gun[2]), std::nullopt);

    const CsvTable ladder = ParseCsv("Level,LevelUp,Rewards,RewardCount\n1,100,Gem,5\n");
    ASSERT_EQ(ladder.rows.size(), 1u);
    const Cells& step = ladder.rows[0].cells;
    EXPECT_EQ(ParseIntCell(step[0]), 1);
    EXPECT_EQ(ParseIntCell(step[1]), 100);
    EXPECT_EQ(step[2], "Gem");
    EXPECT_EQ(ParseIntCell(step[3]), 5);
}

}  // namespace
}  // namespace game
