#include "game/data/CsvTable.h"

#include <string>
#include <unordered_map>

namespace game {
namespace {

struct SourceLine {
    std::string_view text;
    int number;
};

std::vector<SourceLine> SplitLines(std::string_view text) {
    std::vector<SourceLine> lines;
    int number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back({text.substr(start, i - start), number++});
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back({text.substr(start), number});
    return lines;
}

bool IsSkipped(std::string_view line) { return line.empty() || line.front() == '#'; }

char SeparatorOf(std::string_view headerLine) {
    const std::size_t found = headerLine.find_first_of("\t;");
    return found == std::string_view::npos ? ',' : headerLine[found];
}

// Splits one line into cells, noting quote problems against the line.
class CellSplitter {
public:
    CellSplitter(const SourceLine& line, char separator, std::vector<CsvIssue>& issues)
        : _line(line), _separator(separator), _issues(issues) {}

    std::vector<std::string> Split() {
        std::vector<std::string> cells;
        std::size_t position = 0;
        while (true) {
            const bool quoted = position < Text().size() && Text()[position] == '"';
            std::string cell;
            position = quoted ? ReadQuoted(position + 1, cells.size() + 1, cell) : ReadPlain(position, cell);
            cells.push_back(std::move(cell));
            if (position >= Text().size()) return cells;
            ++position;  // past the separator
        }
    }

private:
    std::string_view Text() const { return _line.text; }

    // Returns the position of the separator ending the cell, or the line's length.
    std::size_t SeparatorFrom(std::size_t position) const {
        const std::size_t found = Text().find(_separator, position);
        return found == std::string_view::npos ? Text().size() : found;
    }

    std::size_t ReadPlain(std::size_t position, std::string& cell) const {
        const std::size_t end = SeparatorFrom(position);
        cell.assign(Text().substr(position, end - position));
        return end;
    }

    std::size_t ReadQuoted(std::size_t position, std::size_t column, std::string& cell) {
        while (position < Text().size()) {
            const char c = Text()[position++];
            if (c != '"') {
                cell += c;
            } else if (position < Text().size() && Text()[position] == '"') {
                cell += '"';
                ++position;
            } else {
                return AfterClosingQuote(position, column, cell);
            }
        }
        Report(CsvIssueKind::UnterminatedQuote, column, "has an unterminated quote; the cell runs to the end of the line");
        return Text().size();
    }

    std::size_t AfterClosingQuote(std::size_t position, std::size_t column, std::string& cell) {
        const std::size_t end = SeparatorFrom(position);
        if (end == position) return end;
        Report(CsvIssueKind::TextAfterClosingQuote, column, "has text after its closing quote; the text is kept in the cell");
        cell.append(Text().substr(position, end - position));
        return end;
    }

    void Report(CsvIssueKind kind, std::size_t column, std::string_view what) {
        _issues.push_back({kind, _line.number,
                           "line " + std::to_string(_line.number) + ": cell " + std::to_string(column) + " " + std::string(what)});
    }

    const SourceLine& _line;
    char _separator;
    std::vector<CsvIssue>& _issues;
};

void CheckHeaderCellsDiffer(CsvTable& table) {
    std::unordered_map<std::string_view, std::size_t> firstColumn;
    for (std::size_t column = 0; column < table.header.size(); ++column) {
        const auto [first, inserted] = firstColumn.emplace(table.header[column], column);
        if (inserted) continue;
        table.issues.push_back({CsvIssueKind::RepeatedHeaderCell, table.headerLine,
                          "line " + std::to_string(table.headerLine) + ": header cell \"" + table.header[column] +
                              "\" in column " + std::to_string(column + 1) + " repeats column " +
                              std::to_string(first->second + 1)});
    }
}

}  // namespace

CsvTable ParseCsv(std::string_view utf8Text) {
    CsvTable table;
    for (const SourceLine& line : SplitLines(utf8Text)) {
        if (IsSkipped(line.text)) continue;
        if (table.headerLine == 0) {
            table.headerLine = line.number;
            table.separator = SeparatorOf(line.text);
            table.header = CellSplitter(line, table.separator, table.issues).Split();
            CheckHeaderCellsDiffer(table);
        } else {
            table.rows.push_back({CellSplitter(line, table.separator, table.issues).Split(), line.number});
        }
    }
    return table;
}

}  // namespace game
