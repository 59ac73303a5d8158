/*
 * Collects the course rows and room results of careers, merges them, and converts them to and from
 * two CSV files. Course rows are kept in the order they are added, each career's together, and the
 * measures rely on that. Room rows are kept sorted by room, rifle and scope, because they are
 * found by binary search; duels and merges both go through that search and add to the row it
 * gives. Writing also draws a picture, which reading ignores. Reading refuses lines whose numbers
 * contradict each other and restores the sorting.
 */
#include "app/headless/autoplay/CareerReport.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "app/headless/autoplay/AutoplayReport.h"
#include "app/headless/autoplay/CareerReportPicture.h"
#include "app/headless/autoplay/CsvCells.h"

namespace {

// The numbers of names in kHeader and kRoomsHeader. A column added there has to be added to the
// line's writer, its reader and the count here as well.
constexpr std::size_t kCourseColumns = 22;
constexpr std::size_t kRoomsColumns = 14;

// The seed goes in front of the 21 formatted values to make 22 cells, in the order of kHeader. A
// missing memory reading is written as -1, which ReadCourseRow turns back into none. Hours keep
// three decimals, so a time read back is exact to a few seconds.
std::string CareerRowLine(const CareerReport::Row& row) {
    const RunFootprint& held = row.footprint;
    char line[400];
    std::snprintf(line, sizeof line, "%.3f,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%ld,%zu,%zu,%zu,%zu,%zu,%zu,%zu,%zu", row.hours,
                  row.coins, row.diamonds, row.playerLevel, row.campaignLevel, row.levelsPlayed, row.duels, row.duelWins,
                  row.wheelSpins, row.rifle, row.scope, row.room, held.residentKilobytes.value_or(-1), held.objects,
                  held.scenes, held.routines, held.popups, held.handOvers, held.historyRows, row.logWarnings, row.logErrors);
    return std::to_string(row.seed) + "," + line;
}

// Cells are read by position into the fields CareerRowLine wrote them from. The chain stops at the
// first cell that is no number, and the half-filled row is dropped.
std::optional<CareerReport::Row> ReadCourseRow(const std::string& line) {
    const std::vector<std::string> cells = CsvCells::Split(line);
    if (cells.size() != kCourseColumns) return std::nullopt;
    CareerReport::Row row;
    long rss = 0;
    RunFootprint& held = row.footprint;
    const bool numbers =
        CsvCells::Read(cells[0], row.seed) && CsvCells::Read(cells[1], row.hours) && CsvCells::Read(cells[2], row.coins) &&
        CsvCells::Read(cells[3], row.diamonds) && CsvCells::Read(cells[4], row.playerLevel) &&
        CsvCells::Read(cells[5], row.campaignLevel) && CsvCells::Read(cells[6], row.levelsPlayed) &&
        CsvCells::Read(cells[7], row.duels) && CsvCells::Read(cells[8], row.duelWins) &&
        CsvCells::Read(cells[9], row.wheelSpins) && CsvCells::Read(cells[10], row.rifle) &&
        CsvCells::Read(cells[11], row.scope) && CsvCells::Read(cells[12], row.room) && CsvCells::Read(cells[13], rss) &&
        CsvCells::Read(cells[14], held.objects) && CsvCells::Read(cells[15], held.scenes) &&
        CsvCells::Read(cells[16], held.routines) && CsvCells::Read(cells[17], held.popups) &&
        CsvCells::Read(cells[18], held.handOvers) && CsvCells::Read(cells[19], held.historyRows) &&
        CsvCells::Read(cells[20], row.logWarnings) && CsvCells::Read(cells[21], row.logErrors);
    // Wins above the number of duels cannot come from a career, so such a line is refused like one
    // that does not parse.
    if (!numbers || row.hours < 0 || row.duelWins > row.duels) return std::nullopt;
    if (rss >= 0) held.residentKilobytes = rss;
    return row;
}

// The rates, their bounds and the coins per duel are parsed to check that they are numbers and
// then thrown away, since RoomRow works them out from the counts. That way the stored figures
// cannot disagree with the counts after a merge.
std::optional<CareerReport::RoomRow> ReadRoomRow(const std::string& line) {
    const std::vector<std::string> cells = CsvCells::Split(line);
    if (cells.size() != kRoomsColumns) return std::nullopt;
    CareerReport::RoomRow row;
    const auto seeds = SeedList::Read(cells[4]);
    double rate = 0;
    const bool numbers = CsvCells::Read(cells[0], row.room) && CsvCells::Read(cells[1], row.rifle) &&
                         CsvCells::Read(cells[2], row.scope) && CsvCells::Read(cells[3], row.firstEntries) && seeds &&
                         CsvCells::Read(cells[5], row.duels) && CsvCells::Read(cells[6], row.wins) &&
                         CsvCells::Read(cells[7], row.draws) && CsvCells::Read(cells[8], row.fails) &&
                         CsvCells::Read(cells[9], rate) && CsvCells::Read(cells[10], rate) && CsvCells::Read(cells[11], rate) &&
                         CsvCells::Read(cells[12], row.fee) && CsvCells::Read(cells[13], rate);
    // A row exists because a duel was played, so at least one is required, and the results must
    // add up: 6 wins, 1 draw and 3 fails need 10 duels.
    if (!numbers || row.duels < 1 || row.wins + row.draws + row.fails != row.duels || row.firstEntries < 0) return std::nullopt;
    row.seeds = *seeds;
    return row;
}

}  // namespace

// Finds the row of this room and loadout, or inserts an empty one at the place that keeps the
// order. The fee is stored when the row is made and is not part of the key, so a later call with
// another fee leaves it unchanged. The reference holds until the next insertion, which may move
// the rows.
CareerReport::RoomRow& CareerReport::RoomOf(int room, int rifle, int scope, int fee) {
    const auto key = std::tie(room, rifle, scope);
    const auto place = std::lower_bound(rooms_.begin(), rooms_.end(), key, [](const RoomRow& row, const auto& wanted) {
        return std::tie(row.room, row.rifle, row.scope) < wanted;
    });
    if (place != rooms_.end() && std::tie(place->room, place->rifle, place->scope) == key) return *place;
    RoomRow row;
    row.room = room;
    row.rifle = rifle;
    row.scope = scope;
    row.fee = fee;
    return *rooms_.insert(place, row);
}

void CareerReport::AddDuel(std::uint64_t seed, int room, int rifle, int scope, int fee, bool first, int wins, int draws,
                           int fails) {
    RoomRow& row = RoomOf(room, rifle, scope, fee);
    row.seeds.Add(SeedList(seed));
    row.firstEntries += first ? 1 : 0;
    // The number of duels is derived from the results, which keeps the sum that ReadRoomRow
    // insists on.
    row.duels += wins + draws + fails;
    row.wins += wins;
    row.draws += draws;
    row.fails += fails;
}

bool CareerReport::Merge(const CareerReport& other, std::string& error) {
    // All seeds are checked before anything is changed, so a refused merge leaves this report as
    // it was. The same seed twice would count one career's duels double.
    for (const Row& row : other.rows_)
        if (std::any_of(rows_.begin(), rows_.end(), [&](const Row& mine) { return mine.seed == row.seed; })) {
            error = "the career of seed " + std::to_string(row.seed) + " is in two of the reports";
            return false;
        }
    // Appended as a block, so that each career's rows stay together and the first career stays
    // first.
    rows_.insert(rows_.end(), other.rows_.begin(), other.rows_.end());
    for (const RoomRow& room : other.rooms_) {
        // Rooms go through the search, not to the end of the list, so that equal loadouts are
        // pooled and the order holds.
        RoomRow& mine = RoomOf(room.room, room.rifle, room.scope, room.fee);
        mine.seeds.Add(room.seeds);
        mine.firstEntries += room.firstEntries;
        mine.duels += room.duels;
        mine.wins += room.wins;
        mine.draws += room.draws;
        mine.fails += room.fails;
    }
    return true;
}

const CareerReport::Row* CareerReport::FirstRowAfterAnHour() const {
    for (const Row& row : rows_) {
        // The rows of one career stand together, so the first other seed ends the search. With
        // rows at hours 0, 1.02 and 2.01 the second is returned. The pointer goes into rows_ and
        // is good until a row is added.
        if (row.seed != rows_.front().seed) break;
        if (row.hours >= 1) return &row;
    }
    return nullptr;
}

std::optional<double> CareerReport::MemoryGrowthPerHour() const {
    const Row* first = FirstRowAfterAnHour();
    if (!first) return std::nullopt;
    const Row* last = first;
    // Goes on to the last row with the first career's seed, so that merged careers do not mix into
    // one measure.
    for (const Row& row : rows_)
        if (row.seed == first->seed) last = &row;
    const double hours = last->hours - first->hours;
    // Less than half an hour between the rows gives no answer, because dividing by so short a time
    // would blow up small changes. This also covers a first row that is the last one too, with a
    // difference of 0.
    if (hours < 0.5 || !first->footprint.residentKilobytes || !last->footprint.residentKilobytes) return std::nullopt;
    return static_cast<double>(*last->footprint.residentKilobytes - *first->footprint.residentKilobytes) / hours;
}

std::string CareerReport::RoomsPath(const std::string& path) {
    const std::string extension = ".csv";
    // "career.csv" gives "career-rooms.csv", and a path without the ending, "career", gives the
    // same.
    const std::string stem = path.ends_with(extension) ? path.substr(0, path.size() - extension.size()) : path;
    return stem + "-rooms.csv";
}

bool CareerReport::Write(const std::string& path, std::string& error) const {
    // Stops at the first file that fails, leaving that one's reason in the error; files already
    // written stay.
    return CsvCells::WriteFile(path, Csv(), error) && CsvCells::WriteFile(RoomsPath(path), RoomsCsv(), error) &&
           CsvCells::WriteFile(AutoplayReport::PicturePath(path), CareerReportPicture::Svg(*this), error);
}

// Both CSV files are needed. Each line goes through a callback that adds its row or gives a
// reason, and a refused line in either file makes the whole read return none.
std::optional<CareerReport> CareerReport::Read(const std::string& path, std::string& error) {
    CareerReport report;
    const auto takeCourseRow = [&report](const std::string& line, std::string& reason) {
        const auto row = ReadCourseRow(line);
        if (row) report.Add(*row);
        else reason = "expected " + std::to_string(kCourseColumns) + " numbers in their columns' ranges";
        return row.has_value();
    };
    const auto takeRoomRow = [&report](const std::string& line, std::string& reason) {
        const auto row = ReadRoomRow(line);
        if (row) report.rooms_.push_back(*row);
        else reason = "expected " + std::to_string(kRoomsColumns) + " numbers in their columns' ranges";
        return row.has_value();
    };
    if (!CsvCells::ReadRows(path, kHeader, takeCourseRow, error) ||
        !CsvCells::ReadRows(RoomsPath(path), kRoomsHeader, takeRoomRow, error))
        return std::nullopt;
    // The lines are appended as they come, and RoomOf's binary search needs them in order, so a
    // file whose lines were rearranged is sorted here before a merge can use it.
    std::sort(report.rooms_.begin(), report.rooms_.end(), [](const RoomRow& a, const RoomRow& b) {
        return std::tie(a.room, a.rifle, a.scope) < std::tie(b.room, b.rifle, b.scope);
    });
    return report;
}

std::string CareerReport::Csv() const {
    std::string text = std::string(kHeader) + "\n";
    for (const Row& row : rows_) text += CareerRowLine(row) + "\n";
    return text;
}

std::string CareerReport::RoomsCsv() const {
    std::string text = std::string(kRoomsHeader) + "\n";
    for (const RoomRow& row : rooms_) {
        const RateInterval win = row.WinRate();
        // The derived columns are worked out on writing: a fee of 100 with 6 wins and 3 fails in
        // 10 duels gives 100 * (6 - 3) / 10, or 30.0 coins per duel.
        text += std::to_string(row.room) + "," + std::to_string(row.rifle) + "," + std::to_string(row.scope) + "," +
                std::to_string(row.firstEntries) + "," + row.seeds.Text() + "," + std::to_string(row.duels) + "," +
                std::to_string(row.wins) + "," + std::to_string(row.draws) + "," + std::to_string(row.fails) + "," +
                CsvCells::Number("%.4f", win.rate) + "," + CsvCells::Number("%.4f", win.low) + "," +
                CsvCells::Number("%.4f", win.high) + "," + std::to_string(row.fee) + "," +
                CsvCells::Number("%.1f", row.CoinsPerDuel()) + "\n";
    }
    return text;
}
