/*
 * Keeps the campaign's results per level in memory as totals, and moves them to and from a CSV
 * that holds means. Rows read from a file and rows merged from another report both enter through
 * Add, which keeps one row per level and refuses to pool what cannot be compared. Write derives
 * the rates and means afresh from the totals and draws the picture from the same rows.
 */
#include "app/headless/autoplay/AutoplayReport.h"

#include <algorithm>

#include "app/headless/autoplay/CsvCells.h"
#include "app/headless/autoplay/ReportPicture.h"

namespace {

// Goes with kHeader, the cells read below and the order Csv writes them in; a new column changes
// all four.
constexpr std::size_t kCampaignReportColumns = 10;

std::optional<AutoplayReport::Row> ReadCampaignRow(const std::string& line, std::string& reason) {
    const std::vector<std::string> cells = CsvCells::Split(line);
    if (cells.size() != kCampaignReportColumns) {
        reason = "expected " + std::to_string(kCampaignReportColumns) + " cells, found " + std::to_string(cells.size());
        return std::nullopt;
    }
    AutoplayReport::Row row;
    const auto seeds = SeedList::Read(cells[2]);
    // The win rate and its interval must parse but are then dropped, since Csv works them out
    // again from wins and runs.
    double winRate = 0, low = 0, high = 0, meanStars = 0, meanScore = 0;
    const bool numbers = CsvCells::Read(cells[0], row.level) && CsvCells::Read(cells[1], row.skill) && seeds &&
                         CsvCells::Read(cells[3], row.runs) && CsvCells::Read(cells[4], row.wins) &&
                         CsvCells::Read(cells[5], winRate) && CsvCells::Read(cells[6], low) && CsvCells::Read(cells[7], high) &&
                         CsvCells::Read(cells[8], meanStars) && CsvCells::Read(cells[9], meanScore);
    if (!numbers || row.level < 1 || row.runs < 1 || row.wins < 0 || row.wins > row.runs || meanStars < 0 || meanStars > 3 ||
        row.skill < 0) {
        reason = "a cell is not a number in its column's range";
        return std::nullopt;
    }
    row.seeds = *seeds;
    // Pooling needs totals, so the mean is multiplied back: 2.25 stars over 20 runs gives 45. The
    // file's means are rounded, so a total may differ slightly from the one first played.
    row.stars = meanStars * row.runs;
    row.score = meanScore * row.runs;
    return row;
}

}  // namespace

bool AutoplayReport::Add(const Row& row, std::string& error) {
    const auto same = std::find_if(rows_.begin(), rows_.end(), [&](const Row& mine) { return mine.level == row.level; });
    if (same == rows_.end()) {
        // Before the first higher level: with levels 1, 2 and 5 held, 3 goes in ahead of 5.
        const auto place = std::upper_bound(rows_.begin(), rows_.end(), row.level,
                                            [](int level, const Row& other) { return level < other.level; });
        rows_.insert(place, row);
        return true;
    }
    if (same->skill != row.skill) {
        error = "level " + std::to_string(row.level) + " is played at two skills";
        return false;
    }
    // The same seed on the same level means the same attempts again; counting them twice would
    // narrow the interval without new evidence. Both refusals come before any change, so a refused
    // row leaves the pooled one as it was.
    if (const auto seed = same->seeds.Shared(row.seeds)) {
        error = "level " + std::to_string(row.level) + " is played from seed " + std::to_string(*seed) + " in two of the reports";
        return false;
    }
    same->seeds.Add(row.seeds);
    // Sums, not averages of rates: 10 wins of 20 and 24 of 30 make 34 of 50, a rate of 0.68 and
    // not 0.65.
    same->runs += row.runs;
    same->wins += row.wins;
    same->stars += row.stars;
    same->score += row.score;
    return true;
}

// Stops at the first row refused and keeps those already added, so after a false this report is to
// be dropped.
bool AutoplayReport::Merge(const AutoplayReport& other, std::string& error) {
    for (const Row& row : other.rows_)
        if (!Add(row, error)) return false;
    return true;
}

std::string AutoplayReport::PicturePath(const std::string& csvPath) {
    const std::string extension = ".csv";
    // "a.csv" gives "a.svg" and "a.txt" gives "a.txt.svg"; a bare ".csv" has no name before it and
    // gives ".csv.svg".
    if (csvPath.size() > extension.size() && csvPath.ends_with(extension))
        return csvPath.substr(0, csvPath.size() - extension.size()) + ".svg";
    return csvPath + ".svg";
}

bool AutoplayReport::Write(const std::string& csvPath, std::string& error) const {
    // The picture is tried only once the CSV is written; if the picture fails, the CSV stays on
    // disk.
    return CsvCells::WriteFile(csvPath, Csv(), error) &&
           CsvCells::WriteFile(PicturePath(csvPath), ReportPicture::Svg(rows_), error);
}

std::optional<AutoplayReport> AutoplayReport::Read(const std::string& csvPath, std::string& error) {
    AutoplayReport report;
    const auto takeRow = [&report](const std::string& line, std::string& reason) {
        const auto row = ReadCampaignRow(line, reason);
        return row && report.Add(*row, reason);
    };
    if (!CsvCells::ReadRows(csvPath, kHeader, takeRow, error)) return std::nullopt;
    return report;
}

std::string AutoplayReport::Csv() const {
    std::string text = std::string(kHeader) + "\n";
    for (const Row& row : rows_) {
        const RateInterval win = row.WinRate();
        text += std::to_string(row.level) + "," + CsvCells::Number("%g", row.skill) + "," + row.seeds.Text() + "," +
                std::to_string(row.runs) + "," + std::to_string(row.wins) + "," + CsvCells::Number("%.4f", win.rate) + "," +
                CsvCells::Number("%.4f", win.low) + "," + CsvCells::Number("%.4f", win.high) + "," +
                CsvCells::Number("%.4f", row.MeanStars()) + "," + CsvCells::Number("%.3f", row.MeanScore()) + "\n";
    }
    return text;
}
