#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The cells of the autoplay's reports: split off a line, read as numbers, written back.
namespace CsvCells {

std::vector<std::string> Split(const std::string& line);

// The whole cell as a number of that type; false for anything else, an empty cell included.
template <class Number>
bool Read(const std::string& cell, Number& value) {
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return !cell.empty() && error == std::errc() && end == cell.data() + cell.size();
}

// printf's form of one number: Number("%.4f", 0.5) is "0.5000".
std::string Number(const char* format, double value);

// A report's lines, read as a regular file of at most 1 MiB (a device or a runaway file must not
// take the memory); none, with the reason, when it cannot be.
std::optional<std::vector<std::string>> ReadLines(const std::string& path, std::string& error);

// Each line under a report's header, blank ones passed over, handed to `takeRow`, which says why
// when it refuses one. False, with the file and line in the reason, when the file cannot be read,
// has another header or a row is refused.
using RowTaker = std::function<bool(const std::string& line, std::string& reason)>;
bool ReadRows(const std::string& path, const std::string& header, const RowTaker& takeRow, std::string& error);

// Writes the whole file; false, with the reason, when it cannot.
bool WriteFile(const std::string& path, const std::string& text, std::string& error);

}  // namespace CsvCells
