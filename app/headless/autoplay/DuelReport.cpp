/*
 * Keeps one row of duel totals per room and carries it to and from CSV. Add is the one way in:
 * Merge and Read both pass their rows through it, so room order, matching gear and distinct seeds
 * hold however a row arrives. Rows store counts and score sums, while rates, means and intervals
 * are worked out on writing. Reading therefore restores the sums from the means and drops the
 * other derived cells.
 */
#include "app/headless/autoplay/DuelReport.h"

#include <algorithm>

#include "app/headless/autoplay/AutoplayReport.h"
#include "app/headless/autoplay/CsvCells.h"
#include "app/headless/autoplay/DuelReportPicture.h"

namespace {

// Must agree with the columns in kHeader, the cells Csv writes and the indexes used in
// ReadDuelRow.
constexpr std::size_t kDuelReportColumns = 18;

std::optional<DuelReport::Row> ReadDuelRow(const std::string& line, std::string& reason) {
    const std::vector<std::string> cells = CsvCells::Split(line);
    // Checked before any indexing, since the code below reaches up to cells[17].
    if (cells.size() != kDuelReportColumns) {
        reason = "expected " + std::to_string(kDuelReportColumns) + " cells, found " + std::to_string(cells.size());
        return std::nullopt;
    }
    DuelReport::Row row;
    const auto seeds = SeedList::Read(cells[4]);
    double rate = 0, playerScore = 0, rivalScore = 0, coins = 0;
    bool numbers = CsvCells::Read(cells[0], row.room) && CsvCells::Read(cells[1], row.skill) &&
                   CsvCells::Read(cells[2], row.rifle) && CsvCells::Read(cells[3], row.scope) && seeds &&
                   CsvCells::Read(cells[5], row.runs) && CsvCells::Read(cells[6], row.wins) &&
                   CsvCells::Read(cells[7], row.draws) && CsvCells::Read(cells[8], row.fails) &&
                   CsvCells::Read(cells[14], playerScore) && CsvCells::Read(cells[15], rivalScore) &&
                   CsvCells::Read(cells[16], row.fee) && CsvCells::Read(cells[17], coins);
    // The five rates need only be numbers; their values are discarded, because WinRate and Csv
    // derive them again from the counts. The coins cell is treated the same way.
    for (std::size_t rateCell = 9; rateCell <= 13; ++rateCell) numbers = numbers && CsvCells::Read(cells[rateCell], rate);
    // At least one run is required because the means and rates divide by it.
    if (!numbers || row.room < 1 || row.runs < 1 || row.wins < 0 || row.draws < 0 || row.fails < 0 ||
        row.wins + row.draws + row.fails != row.runs || row.skill < 0 || row.fee < 0) {
        reason = "a cell is not a number in its column's range";
        return std::nullopt;
    }
    row.seeds = *seeds;
    // The file holds means to three decimals, so a restored sum is approximate: 7 points over 3
    // duels are written as 2.333 and come back as 6.999.
    row.playerScore = playerScore * row.runs;
    row.rivalScore = rivalScore * row.runs;
    return row;
}

}  // namespace

bool DuelReport::Add(const Row& row, std::string& error) {
    const auto same = std::find_if(rows_.begin(), rows_.end(), [&](const Row& mine) { return mine.room == row.room; });
    if (same == rows_.end()) {
        // Finds the first row of a higher room, so adding room 2 to rooms 1 and 3 puts it before
        // 3. No equal room exists at this point.
        const auto place =
            std::upper_bound(rows_.begin(), rows_.end(), row.room, [](int room, const Row& other) { return room < other.room; });
        rows_.insert(place, row);
        return true;
    }
    const std::string room = "room " + std::to_string(row.room);
    // Both checks come before any change, so a refused row leaves the report as it was.
    if (same->skill != row.skill || same->rifle != row.rifle || same->scope != row.scope || same->fee != row.fee) {
        error = room + " is played at two skills, with two loadouts or for two fees";
        return false;
    }
    // A duel's seed derives from the seed, room and run number, so pooling a shared seed would
    // count the same duels twice.
    if (const auto seed = same->seeds.Shared(row.seeds)) {
        error = room + " is played from seed " + std::to_string(*seed) + " in two of the reports";
        return false;
    }
    same->seeds.Add(row.seeds);
    // Summing counts weights each row by its duels: 6 wins of 10 and 9 of 20 give 15 of 30, a rate
    // of 0.5, not the average of 0.6 and 0.45.
    same->runs += row.runs;
    same->wins += row.wins;
    same->draws += row.draws;
    same->fails += row.fails;
    same->playerScore += row.playerScore;
    same->rivalScore += row.rivalScore;
    return true;
}

bool DuelReport::Merge(const DuelReport& other, std::string& error) {
    // Stops at the first refused row; rows added before it stay in this report.
    for (const Row& row : other.rows_)
        if (!Add(row, error)) return false;
    return true;
}

bool DuelReport::Write(const std::string& csvPath, std::string& error) const {
    // The picture is written only once the CSV has been; if the picture fails, the CSV stays on
    // disk.
    return CsvCells::WriteFile(csvPath, Csv(), error) &&
           CsvCells::WriteFile(AutoplayReport::PicturePath(csvPath), DuelReportPicture::Svg(rows_), error);
}

std::optional<DuelReport> DuelReport::Read(const std::string& csvPath, std::string& error) {
    DuelReport report;
    const auto takeRow = [&report](const std::string& line, std::string& reason) {
        const auto row = ReadDuelRow(line, reason);
        // Two lines for one room are pooled or refused by Add, whose reason then gains the file
        // and line from ReadRows.
        return row && report.Add(*row, reason);
    };
    if (!CsvCells::ReadRows(csvPath, kHeader, takeRow, error)) return std::nullopt;
    return report;
}

std::string DuelReport::Csv() const {
    std::string text = std::string(kHeader) + "\n";
    for (const Row& row : rows_) {
        const RateInterval win = row.WinRate();
        // A double, so that the divisions below keep their fractions.
        const double runs = row.runs;
        text += std::to_string(row.room) + "," + CsvCells::Number("%g", row.skill) + "," + std::to_string(row.rifle) + "," +
                std::to_string(row.scope) + "," + row.seeds.Text() + "," + std::to_string(row.runs) + "," +
                std::to_string(row.wins) + "," + std::to_string(row.draws) + "," + std::to_string(row.fails) + "," +
                CsvCells::Number("%.4f", win.rate) + "," + CsvCells::Number("%.4f", win.low) + "," +
                CsvCells::Number("%.4f", win.high) + "," + CsvCells::Number("%.4f", row.draws / runs) + "," +
                CsvCells::Number("%.4f", row.fails / runs) + "," + CsvCells::Number("%.3f", row.playerScore / runs) + "," +
                CsvCells::Number("%.3f", row.rivalScore / runs) + "," + std::to_string(row.fee) + "," +
                CsvCells::Number("%.1f", row.CoinsPerDuel()) + "\n";
    }
    return text;
}
