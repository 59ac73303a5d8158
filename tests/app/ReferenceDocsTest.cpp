/*
 * Compares the tables of two markdown references, scripting.md and balance.md, with the names the
 * code itself lists. A document is read whole, cut down to one section, then to the table rows
 * that open with a code span, and the first word of each span goes into a set. That set is
 * compared with the code's set in both directions, so the message names what either side lacks.
 * The flag table goes further: its cell for each mode is checked against AutoplayOptions.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/ScriptParser.h"
#include "app/headless/TraceSources.h"
#include "app/headless/autoplay/AutoplayOptions.h"

// The references in docs/ name what the runner knows; each table is held to the code both ways,
// so that a command, trace kind or flag added, renamed or dropped on one side shows on the other.
namespace {

// A document that cannot be opened comes back as empty text, which yields no rows and so fails
// later as a missing table.
std::string ReadReferenceDoc(const std::string& name) {
    std::ifstream file(std::string(SNIPER_DOCS_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The lines of the section under `heading` ("## Commands"), up to the next heading of its level
// or above.
std::vector<std::string> DocSectionLines(const std::string& markdown, std::string_view heading) {
    // Counts the leading hashes, and only if a space follows them: "## Traces" gives 2, while
    // "#tag", plain text and an empty line give 0, meaning no heading.
    const auto levelOf = [](std::string_view line) {
        const std::size_t hashes = line.find_first_not_of('#');
        return hashes != std::string_view::npos && hashes > 0 && line[hashes] == ' ' ? hashes : std::size_t{0};
    };
    const std::size_t level = levelOf(heading);
    std::vector<std::string> lines;
    std::istringstream in(markdown);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line == heading) {
            inside = true;
        } else if (inside) {
            // Under "## Commands" a "### ..." line has level 3 and stays part of the section,
            // while the next "## ..." or "# ..." ends it.
            if (const std::size_t at = levelOf(line); at > 0 && at <= level) break;
            lines.push_back(line);
        }
    }
    return lines;
}

// The table rows of a section whose first cell starts with a code span: the cells, trimmed.
std::vector<std::vector<std::string>> DocCodeRows(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : lines) {
        // The header and the dashed separator row do not open with a code span, so they drop out
        // here.
        if (!line.starts_with("| `")) continue;
        std::vector<std::string> cells;
        // Dropping the leading pipe keeps an empty cell from coming first, so cell 0 is the name.
        std::istringstream in(line.substr(1));
        for (std::string cell; std::getline(in, cell, '|');) {
            const auto first = cell.find_first_not_of(' ');
            const auto last = cell.find_last_not_of(' ');
            // A blank cell is kept as an empty string, so that the cells after it stay in their
            // columns.
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        }
        rows.push_back(cells);
    }
    return rows;
}

// "`expect NAME OP VALUE`" -> "expect"
std::string DocFirstCodeWord(const std::string& cell) {
    // Expects a cell that opens with a backtick, as DocCodeRows ensures for the first one. A span
    // of one word has no space to find, and is then taken whole.
    const std::string code = cell.substr(1, cell.find('`', 1) - 1);
    return code.substr(0, code.find(' '));
}

// Rows that share a first word, such as two forms of one command, collapse into one name.
std::set<std::string> DocFirstWordsOf(const std::string& doc, std::string_view heading) {
    std::set<std::string> words;
    for (const auto& row : DocCodeRows(DocSectionLines(ReadReferenceDoc(doc), heading))) words.insert(DocFirstCodeWord(row.front()));
    return words;
}

template <class Names>
std::set<std::string> NamesAsSet(const Names& names) {
    return {names.begin(), names.end()};
}

// What one side lists and the other lacks, for the failure's message.
std::string NamesMissingFrom(const std::set<std::string>& from, const std::set<std::string>& in) {
    // Each name gets a space before it, so an empty result means that nothing is missing.
    std::string missing;
    for (const std::string& name : from)
        if (!in.contains(name)) missing += " " + name;
    return missing;
}

void ExpectDocMatchesCode(const std::set<std::string>& documented, const std::set<std::string>& known,
                     const std::string& what) {
    // Tells a renamed heading or lost table apart from a table that merely lacks names.
    EXPECT_FALSE(documented.empty()) << "no " << what << " table found";
    EXPECT_EQ(NamesMissingFrom(documented, known), "") << what << " documented but unknown to the code";
    EXPECT_EQ(NamesMissingFrom(known, documented), "") << what << " the code knows but the reference leaves out";
}

TEST(ReferenceDocsTest, ScriptingListsEveryRunnerCommandAndNoOther) {
    ExpectDocMatchesCode(DocFirstWordsOf("scripting.md", "## Commands"), NamesAsSet(ScriptParser::Commands()),
                         "commands");
}

TEST(ReferenceDocsTest, ScriptingListsEveryTraceKindAndNoOther) {
    ExpectDocMatchesCode(DocFirstWordsOf("scripting.md", "## Traces"), NamesAsSet(TraceSources::Kinds()),
                         "trace kinds");
}

TEST(ReferenceDocsTest, BalanceFlagTableSaysHowEachModeTakesEachFlag) {
    using Mode = AutoplayOptions::Mode;
    using Use = AutoplayOptions::FlagUse;
    const std::map<std::string, Use, std::less<>> uses = {{"yes", Use::Optional}, {"no", Use::Refused}, {"needed", Use::Needed}};
    // Must follow the order of the table's mode columns: cell 1 is read as Campaign, cell 4 as
    // Career.
    const Mode columns[] = {Mode::Campaign, Mode::Merge, Mode::Duel, Mode::Career};
    std::set<std::string> documented;
    for (const auto& row : DocCodeRows(DocSectionLines(ReadReferenceDoc("balance.md"), "## Campaign autoplay"))) {
        const std::string flag = DocFirstCodeWord(row.front());
        if (!flag.starts_with("--")) continue;
        documented.insert(flag);
        // Stops the test here, since the loop below reads cells 1 to 4 without a check of its own.
        ASSERT_EQ(row.size(), 5u) << flag << ": a flag's row has its name and a cell per mode";
        for (std::size_t mode = 0; mode < 4; ++mode) {
            const auto use = uses.find(row[mode + 1]);
            ASSERT_NE(use, uses.end()) << flag << ": \"" << row[mode + 1] << "\" is not yes, no or needed";
            EXPECT_EQ(use->second, AutoplayOptions::UseOf(flag, columns[mode])) << flag << " in column " << mode + 1;
        }
    }
    // The loop only sees flags that have a row; this finds those the code knows and the table
    // lacks.
    ExpectDocMatchesCode(documented, NamesAsSet(AutoplayOptions::FlagNames()), "autoplay flags");
}

}  // namespace
