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

bool WriteFile(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << text;
    if (file && file.flush()) return true;
    error = "cannot write " + path;
    return false;
}

}  // namespace CsvCells
