#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class CsvIssueKind {
    RepeatedHeaderCell,     // the header names a column twice: the table's columns are unclear
    UnterminatedQuote,      // the cell took the rest of the line
    TextAfterClosingQuote,  // the text up to the next separator was kept in the cell
};

struct CsvIssue {
    CsvIssueKind kind;
    int line;             // 1-based line in the text
    std::string message;  // names the line, ready for the log
};

struct CsvRow {
    std::vector<std::string> cells;  // never empty
    int line;                        // 1-based line in the text, for error messages
};

struct CsvTable {
    std::vector<std::string> header;
    int headerLine = 0;    // 0 when the text holds no header (nothing but blank and "#" lines)
    char separator = ',';  // tab, ';' or ','
    std::vector<CsvRow> rows;       // the data lines, in text order
    std::vector<CsvIssue> issues;   // format problems, in line order
};

// Whether a quoted cell may go on past a line break. The tables keep every cell on its line; the
// battle history quotes a rival's name that holds a line break, and reads it back whole.
enum class CsvQuotedLineBreaks {
    EndTheCell,
    StayInTheCell,  // until the closing quote; a quote that never closes ends at its line after all
};

// Reads UTF-8 text by the rules every table of the game shares: lines end at \n, \r\n or \r
// and a cell never continues on the next line; empty lines and lines starting with "#" are
// skipped; the first other line is the header and picks the separator (its first tab or ";",
// else ","); cells may be quoted as in RFC 4180 within their line; cells are not trimmed.
// Never fails: problems are listed in `issues` and the rows are still read as well as possible.
CsvTable ParseCsv(std::string_view utf8Text, CsvQuotedLineBreaks lineBreaks = CsvQuotedLineBreaks::EndTheCell);

}  // namespace game
