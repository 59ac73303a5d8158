/*
 * Splits CSV text into a header, rows and a list of format issues in a single forward scan. Read
 * takes one record at a time: the first line that is not skipped becomes the header and fixes the
 * separator, and later ones become rows. The cell readers share the scan position and line
 * counter, and each leaves off at a separator or line end, which is what SplitRecord relies on to
 * continue or stop.
 */
#include "game/data/CsvTable.h"

#include <string>
#include <unordered_map>

namespace game {
namespace {

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// A line holding only spaces is not skipped; it becomes a record with one cell.
bool IsSkipped(std::string_view line) { return line.empty() || line.front() == '#'; }

char SeparatorOf(std::string_view headerLine) {
    const std::size_t found = headerLine.find_first_of("\t;");
    return found == std::string_view::npos ? ',' : headerLine[found];
}

// Reads the text line by line; a line that is neither blank nor a comment is split into cells,
// noting quote problems against the line they are on.
class CsvReader {
public:
    CsvReader(std::string_view text, CsvQuotedLineBreaks lineBreaks, CsvTable& table)
        : _text(text), _breaksInQuotes(lineBreaks == CsvQuotedLineBreaks::StayInTheCell), _table(table) {}

    void Read() {
        while (_position < _text.size()) {
            const std::string_view line = _text.substr(_position, LineEndFrom(_position) - _position);
            // Saved before splitting, because a quoted cell that spans lines advances `_line`, and
            // the record should carry the line it starts on.
            const int number = _line;
            if (IsSkipped(line)) {
                _position += line.size();
            } else if (_table.headerLine == 0) {
                _table.headerLine = number;
                // Must be set before SplitRecord, which looks for this separator even in the
                // header itself.
                _table.separator = SeparatorOf(line);
                _table.header = SplitRecord();
                CheckHeaderCellsDiffer();
            } else {
                _table.rows.push_back({SplitRecord(), number});
            }
            SkipLineBreak();
        }
    }

private:
    std::size_t LineEndFrom(std::size_t position) const {
        const std::size_t found = _text.find_first_of("\r\n", position);
        return found == std::string_view::npos ? _text.size() : found;
    }

    bool AtLineEnd(std::size_t position) const { return position >= _text.size() || IsLineBreak(_text[position]); }

    // Past one line break (\n, \r\n or \r) at `_position`, if there is one there.
    void SkipLineBreak() { _position = PastLineBreak(_position); }

    // Expects a position at a line break or at the end of the text. The pair \r\n counts as one
    // line, and the end of the text adds none.
    std::size_t PastLineBreak(std::size_t position) {
        if (position >= _text.size()) return position;
        if (_text[position] == '\r' && position + 1 < _text.size() && _text[position + 1] == '\n') ++position;
        ++_line;
        return position + 1;
    }

    // The cells from `_position` to the end of the record, which is left at `_position`.
    std::vector<std::string> SplitRecord() {
        std::vector<std::string> cells;
        while (true) {
            // A quote opens a quoted cell only as its very first character; after a blank or other
            // text it is ordinary content.
            const bool quoted = _position < _text.size() && _text[_position] == '"';
            std::string cell;
            _position = quoted ? ReadQuoted(_position + 1, cells.size() + 1, cell) : ReadPlain(_position, cell);
            cells.push_back(std::move(cell));
            // Checked after the cell is stored, so every record has at least one cell, and "a,"
            // gives two: "a" and an empty one.
            if (AtLineEnd(_position)) return cells;
            ++_position;  // past the separator
        }
    }

    // Returns the position of the separator ending the cell, or of the line's end.
    std::size_t SeparatorFrom(std::size_t position) const {
        std::size_t end = position;
        while (!AtLineEnd(end) && _text[end] != _table.separator) ++end;
        return end;
    }

    std::size_t ReadPlain(std::size_t position, std::string& cell) const {
        const std::size_t end = SeparatorFrom(position);
        cell.assign(_text.substr(position, end - position));
        return end;
    }

    // Reads from just after the opening quote. A doubled quote yields one quote character, so
    // "a""b" in quotes becomes a"b, and a single one ends the cell.
    std::size_t ReadQuoted(std::size_t start, std::size_t column, std::string& cell) {
        const int startLine = _line;
        std::size_t position = start;
        while (position < _text.size()) {
            if (IsLineBreak(_text[position])) {
                // Leaves `position` on the line break, so that SplitRecord sees the record's end
                // there.
                if (!_breaksInQuotes) break;
                const std::size_t next = PastLineBreak(position);
                // The break is copied as written, so \r\n inside a cell stays two characters.
                cell.append(_text.substr(position, next - position));
                position = next;
                continue;
            }
            const char c = _text[position++];
            if (c != '"') {
                cell += c;
            } else if (position < _text.size() && _text[position] == '"') {
                cell += '"';
                ++position;
            } else {
                return AfterClosingQuote(position, column, cell);
            }
        }
        if (_breaksInQuotes) {
            // The quote never closes: the cell keeps to its line after all, and so does every
            // later one, so that a stray quote costs one pass over the text and not one per line.
            _breaksInQuotes = false;
            // The failed attempt ran to the end of the text, counting lines and filling the cell,
            // so both are put back before the retry. The retry cannot recurse again because the
            // flag is now off.
            _line = startLine;
            cell.clear();
            return ReadQuoted(start, column, cell);
        }
        Report(CsvIssueKind::UnterminatedQuote, column, "has an unterminated quote; the cell runs to the end of the line");
        return position;
    }

    std::size_t AfterClosingQuote(std::size_t position, std::size_t column, std::string& cell) {
        const std::size_t end = SeparatorFrom(position);
        // Nothing between the closing quote and the separator is the normal case. Otherwise the
        // rest is appended unparsed: "ab" in quotes followed by cd gives abcd and an issue.
        if (end == position) return end;
        Report(CsvIssueKind::TextAfterClosingQuote, column, "has text after its closing quote; the text is kept in the cell");
        cell.append(_text.substr(position, end - position));
        return end;
    }

    // Uses the current line, which for a cell spanning several lines is the one where its quote
    // closed, not the row's first line.
    void Report(CsvIssueKind kind, std::size_t column, std::string_view what) {
        _table.issues.push_back({kind, _line,
                                 "line " + std::to_string(_line) + ": cell " + std::to_string(column) + " " + std::string(what)});
    }

    void CheckHeaderCellsDiffer() {
        // The keys view the header's own strings, which stay unchanged while this map exists.
        std::unordered_map<std::string_view, std::size_t> firstColumn;
        const std::vector<std::string>& header = _table.header;
        for (std::size_t column = 0; column < header.size(); ++column) {
            // A failed emplace keeps the earlier entry, so each repeat is reported against the
            // first occurrence: for a,b,a column 3 repeats column 1. Empty header cells are
            // compared too.
            const auto [first, inserted] = firstColumn.emplace(header[column], column);
            if (inserted) continue;
            _table.issues.push_back({CsvIssueKind::RepeatedHeaderCell, _table.headerLine,
                                     "line " + std::to_string(_table.headerLine) + ": header cell \"" + header[column] +
                                         "\" in column " + std::to_string(column + 1) + " repeats column " +
                                         std::to_string(first->second + 1)});
        }
    }

    std::string_view _text;
    // Starts from the caller's choice, but one quote that never closes turns it off for the
    // remaining text.
    bool _breaksInQuotes;
    CsvTable& _table;
    std::size_t _position = 0;
    // Advanced only by PastLineBreak, and set back by ReadQuoted when it retries a cell.
    int _line = 1;
};

}  // namespace

CsvTable ParseCsv(std::string_view utf8Text, CsvQuotedLineBreaks lineBreaks) {
    CsvTable table;
    CsvReader(utf8Text, lineBreaks, table).Read();
    return table;
}

}  // namespace game
