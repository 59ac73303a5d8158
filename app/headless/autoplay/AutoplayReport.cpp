#include "app/headless/autoplay/AutoplayReport.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/headless/autoplay/ReportPicture.h"
#include "engine/system/FileRead.h"

namespace {

constexpr const char* kCampaignReportHeader = "level,skill,runs,win_rate,mean_stars,mean_score";
constexpr std::size_t kCampaignReportColumns = 6;

std::string FormatReportNumber(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::vector<std::string> SplitReportCells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    for (std::string cell; std::getline(stream, cell, ',');) cells.push_back(cell);
    return cells;
}

template <class Number>
bool ReadReportCell(const std::string& cell, Number& value) {
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return !cell.empty() && error == std::errc() && end == cell.data() + cell.size();
}

std::optional<AutoplayReport::Row> ReadReportRow(const std::string& line, std::string& reason) {
    const std::vector<std::string> cells = SplitReportCells(line);
    if (cells.size() != kCampaignReportColumns) {
        reason = "expected " + std::to_string(kCampaignReportColumns) + " cells, found " + std::to_string(cells.size());
        return std::nullopt;
    }
    AutoplayReport::Row row;
    const bool numbers = ReadReportCell(cells[0], row.level) && ReadReportCell(cells[1], row.skill) && ReadReportCell(cells[2], row.runs) &&
                         ReadReportCell(cells[3], row.winRate) && ReadReportCell(cells[4], row.meanStars) &&
                         ReadReportCell(cells[5], row.meanScore);
    if (!numbers || row.level < 1 || row.runs < 1 || row.winRate < 0 || row.winRate > 1 || row.meanStars < 0 ||
        row.meanStars > 3 || row.skill < 0) {
        reason = "a cell is not a number in its column's range";
        return std::nullopt;
    }
    return row;
}

bool WriteReportFile(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file << text;
    if (file && file.flush()) return true;
    error = "cannot write " + path;
    return false;
}

}  // namespace

void AutoplayReport::Add(const Row& row) {
    const auto place = std::upper_bound(rows_.begin(), rows_.end(), row.level,
                                        [](int level, const Row& other) { return level < other.level; });
    rows_.insert(place, row);
}

bool AutoplayReport::Merge(const AutoplayReport& other, std::string& error) {
    for (const Row& row : other.rows_)
        if (std::any_of(rows_.begin(), rows_.end(), [&](const Row& mine) { return mine.level == row.level; })) {
            error = "level " + std::to_string(row.level) + " is in two of the reports";
            return false;
        }
    for (const Row& row : other.rows_) Add(row);
    return true;
}

std::string AutoplayReport::PicturePath(const std::string& csvPath) {
    const std::string extension = ".csv";
    if (csvPath.size() > extension.size() && csvPath.ends_with(extension))
        return csvPath.substr(0, csvPath.size() - extension.size()) + ".svg";
    return csvPath + ".svg";
}

bool AutoplayReport::Write(const std::string& csvPath, std::string& error) const {
    return WriteReportFile(csvPath, Csv(), error) && WriteReportFile(PicturePath(csvPath), ReportPicture::Svg(rows_), error);
}

std::optional<AutoplayReport> AutoplayReport::Read(const std::string& csvPath, std::string& error) {
    // A report is a few kilobytes: a device or a runaway file must not take the memory.
    const engine::FileReadResult file = engine::ReadBoundedFile(csvPath);
    if (!file.bytes) {
        error = "cannot read " + csvPath + ": " + file.error;
        return std::nullopt;
    }
    std::istringstream lines(*file.bytes);
    std::string line;
    if (!std::getline(lines, line) || line != kCampaignReportHeader) {
        error = csvPath + ":1: expected the header " + std::string(kCampaignReportHeader);
        return std::nullopt;
    }
    AutoplayReport report;
    for (int number = 2; std::getline(lines, line); ++number) {
        if (line.empty()) continue;
        std::string reason;
        const auto row = ReadReportRow(line, reason);
        if (row) {
            AutoplayReport single;
            single.Add(*row);
            if (report.Merge(single, reason)) continue;
        }
        error = csvPath + ":" + std::to_string(number) + ": " + reason;
        return std::nullopt;
    }
    return report;
}

std::string AutoplayReport::Csv() const {
    std::string text = std::string(kCampaignReportHeader) + "\n";
    for (const Row& row : rows_)
        text += std::to_string(row.level) + "," + FormatReportNumber("%g", row.skill) + "," + std::to_string(row.runs) + "," +
                FormatReportNumber("%.4f", row.winRate) + "," + FormatReportNumber("%.4f", row.meanStars) + "," + FormatReportNumber("%.3f", row.meanScore) +
                "\n";
    return text;
}
