/*
 * Turns report text into cells and back. ReadRows builds on ReadLines, checks the header and
 * passes each data line to the caller's callback, which can take it apart with Split; Number and
 * WriteFile serve the way out. Failures travel as a false or empty result with the reason in
 * `error`.
 */
#include "app/headless/autoplay/CsvCells.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/system/FileRead.h"

namespace CsvCells {

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    for (std::string cell; std::getline(stream, cell, ',');) cells.push_back(cell);
    // getline yields nothing after a final comma, so "a,b," would come out as two cells; this adds
    // the empty third. An empty line gives no cells.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

std::string Number(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path, std::string& error) {
    const engine::FileReadResult file = engine::ReadBoundedFile(path);
    if (!file.bytes) {
        error = "cannot read " + path + ": " + file.error;
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::istringstream stream(*file.bytes);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

bool ReadRows(const std::string& path, const std::string& header, const RowTaker& takeRow, std::string& error) {
    const auto lines = ReadLines(path, error);
    if (!lines) return false;
    if (lines->empty() || lines->front() != header) {
        error = path + ":1: expected the header " + header;
        return false;
    }
    for (std::size_t i = 1; i < lines->size(); ++i) {
        if ((*lines)[i].empty()) continue;
        std::string reason;
        if (takeRow((*lines)[i], reason)) continue;
        // Index 0 is the header, so index i is line i + 1 of the file; skipped blank lines still
        // count.
        error = path + ":" + std::to_string(i + 1) + ": " + reason;
        return false;
    }
    return true;
}

bool WriteFile(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << text;
    // Flushing here brings out a buffered write error while it can still be reported; the
    // destructor would drop it.
    if (file && file.flush()) return true;
    error = "cannot write " + path;
    return false;
}

}  // namespace CsvCells
