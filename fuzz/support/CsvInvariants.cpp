/*
 * Checks a parsed table against a second, simpler reading of the same text. CheckCsvInvariants
 * splits the text into lines, notes which hold data, and then compares the issues, header and rows
 * with them. Quoted lines get only weak checks, because this reading does not interpret quotes.
 * CheckCellConversions stands apart and compares the float and integer readings of a single cell.
 * A broken rule aborts through Check, so later steps may rely on what earlier ones established.
 */
#include "support/CsvInvariants.h"

#include "game/data/CsvCell.h"
#include "support/FuzzCheck.h"

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fuzz {
namespace {

// Line breaks made uniform first, then a plain split: a second way of finding the lines.
std::vector<std::string> PlainLines(std::string_view text) {
    std::string uniform;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the '\r' of a "\r\n" pair is dropped; a lone '\r' becomes a break. "a\r\nb\rc"
        // gives the three lines a, b and c.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        uniform += text[i] == '\r' ? '\n' : text[i];
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Empty lines between breaks are kept, so index + 1 remains the line number in the text.
    for (std::size_t end; (end = uniform.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(uniform.substr(start, end - start));
    }
    // Text after the last break is a line only if there is some: "a\n" is one line, not two.
    if (start < uniform.size()) lines.push_back(uniform.substr(start));
    return lines;
}

// Only a '#' in the very first column makes a comment; a line of blanks still counts as data.
bool IsData(const std::string& line) { return !line.empty() && line[0] != '#'; }

std::string Joined(const std::vector<std::string>& cells, char separator) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += separator;
        line += cells[i];
    }
    return line;
}

// Repeated header cells are left out because they can occur on a line without quotes, where
// CheckCells expects no quote issue.
bool HasIssueOnLine(const game::CsvTable& table, int line) {
    for (const game::CsvIssue& issue : table.issues) {
        if (issue.line == line && issue.kind != game::CsvIssueKind::RepeatedHeaderCell) return true;
    }
    return false;
}

// A line without quotes must come back exactly from its cells; any line keeps at most its bytes.
void CheckCells(const game::CsvTable& table, const std::vector<std::string>& cells, const std::string& line,
                int number) {
    Check(!cells.empty(), "every read line has a cell");
    std::size_t cellBytes = 0;
    for (const std::string& cell : cells) cellBytes += cell.size();
    // Separators and quotes can only take bytes away, so the cells together never outgrow their
    // line.
    Check(cellBytes <= line.size(), "cells hold no more than their line");
    if (line.find('"') != std::string::npos) return;
    Check(Joined(cells, table.separator) == line, "unquoted line equals its cells joined");
    Check(!HasIssueOnLine(table, number), "unquoted line has no quote issue");
}

void CheckHeader(const game::CsvTable& table, const std::vector<std::string>& lines) {
    // Line numbers start at 1. The caller has already checked that headerLine is the first data
    // line, which keeps this index in range.
    const std::string& line = lines[static_cast<std::size_t>(table.headerLine - 1)];
    // The first tab or semicolon decides, whichever comes earlier, and comma is the fallback:
    // "a;b\tc" is separated by ';'.
    const std::size_t found = line.find_first_of("\t;");
    Check(table.separator == (found == std::string::npos ? ',' : line[found]), "separator from the header line");
    CheckCells(table, table.header, line, table.headerLine);
    std::size_t repeats = 0;
    for (const game::CsvIssue& issue : table.issues) {
        if (issue.kind == game::CsvIssueKind::RepeatedHeaderCell) ++repeats;
    }
    const std::set<std::string> distinct(table.header.begin(), table.header.end());
    // Each cell beyond the first of its name is a repeat: a,b,a,a has 4 cells and 2 distinct
    // names, so 2 issues.
    Check(repeats == table.header.size() - distinct.size(), "one issue per repeated header cell");
}

void CheckIssues(const game::CsvTable& table, std::size_t lineCount) {
    int previous = 0;
    for (const game::CsvIssue& issue : table.issues) {
        Check(issue.line >= 1 && static_cast<std::size_t>(issue.line) <= lineCount, "issue line inside the text");
        // Equal line numbers are allowed, since one line can have several issues.
        Check(issue.line >= previous, "issues in line order");
        Check(issue.message.find("line " + std::to_string(issue.line)) != std::string::npos, "issue names its line");
        previous = issue.line;
    }
}

}  // namespace

void CheckCsvInvariants(std::string_view text, const game::CsvTable& table) {
    const std::vector<std::string> lines = PlainLines(text);
    std::vector<int> dataLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsData(lines[i])) dataLines.push_back(static_cast<int>(i + 1));
    }
    CheckIssues(table, lines.size());
    if (dataLines.empty()) {
        Check(table.headerLine == 0 && table.header.empty() && table.rows.empty(), "no header without data lines");
        return;
    }
    Check(table.headerLine == dataLines.front(), "header is the first data line");
    CheckHeader(table, lines);
    // This count also keeps dataLines[i + 1] below in range.
    Check(table.rows.size() == dataLines.size() - 1, "one row per data line after the header");
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const game::CsvRow& row = table.rows[i];
        Check(row.line == dataLines[i + 1], "row keeps its line number");
        CheckCells(table, row.cells, lines[static_cast<std::size_t>(row.line - 1)], row.line);
    }
}

void CheckCellConversions(std::string_view cell) {
    const std::optional<float> number = game::ParseFloatCell(cell);
    const std::optional<int> integer = game::ParseIntCell(cell);
    if (number) Check(std::isfinite(*number), "float cells are finite");
    // Text such as "1.5" may be a float without being an integer, so nothing more is asked of it.
    if (!integer) return;
    // The cast rounds as the float reading does: 16777217 does not fit a float exactly, and both
    // sides become 16777216.
    Check(number && *number == static_cast<float>(*integer), "an integer cell is also that number");
    Check(game::ParseIntCell(" " + std::string(cell) + "\t") == integer, "blanks around an integer are allowed");
    Check(game::ParseIntCell(std::to_string(*integer)) == integer, "integer reads back from its digits");
}

}  // namespace fuzz
