#include "game/data/ConfigTableReader.h"

#include "engine/system/Log.h"
#include "game/data/CsvCell.h"
#include "game/data/CsvTable.h"

namespace {

std::string Place(std::string_view table, int line) { return std::string(table) + " line " + std::to_string(line); }

// The table's structure: no format issue, every row wide enough. Empty when sound.
std::string CheckShape(std::string_view table, const game::CsvTable& parsed, std::size_t columns) {
    if (!parsed.issues.empty()) return std::string(table) + ": " + parsed.issues.front().message;
    if (parsed.headerLine == 0) return std::string(table) + ": the table is empty";
    for (const game::CsvRow& row : parsed.rows)
        if (row.cells.size() < columns)
            return Place(table, row.line) + ": " + std::to_string(row.cells.size()) + " cells, " +
                   std::to_string(columns) + " expected";
    return {};
}

// A float cell that is not a number reads as 0 and the row is still taken.
float FloatCell(std::string_view table, const game::CsvRow& row, std::size_t column, std::string_view field) {
    if (const auto value = game::ParseFloatCell(row.cells[column])) return *value;
    engine::Log::Warning(Place(table, row.line) + ": " + std::string(field) + " \"" + row.cells[column] +
                         "\" is not a number; 0 is used");
    return 0;
}

// The values a column may plausibly hold; the shipped tables sit well inside. A value outside is
// a typing slip that would upset the game later, far from its cause (a muzzle velocity of 1e-30
// sends the solver's aim point to infinity).
struct Bounds {
    int low;
    int high;
};
// World units per second. The solver divides the distance by it and squares the time, so a
// speed below 1 sends the aim point off by millions of units; any speed from 1 up lands within
// reach of the scene's floats.
constexpr Bounds kMuzzleVelocity{1, 1000};
constexpr Bounds kHandling{0, 10};           // sway weight and speed, touch sensitivities
constexpr Bounds kGrade{0, 10};
constexpr Bounds kExperience{1, 1000000};    // a level needs some experience to complete
constexpr Bounds kRewardCount{0, 1000000};

// Empty when the value is inside; else the error, naming the table, line and column.
std::string CheckBounds(std::string_view table, const game::CsvRow& row, std::size_t column, std::string_view field,
                        double value, Bounds bounds) {
    if (value >= bounds.low && value <= bounds.high) return {};
    return Place(table, row.line) + " column " + std::string(field) + ": \"" + row.cells[column] +
           "\" is outside " + std::to_string(bounds.low) + " to " + std::to_string(bounds.high);
}

// The float cells of one row, each checked against its bounds; the first that is outside is the error.
class BoundedRow {
public:
    BoundedRow(std::string_view table, const game::CsvRow& row) : table_(table), row_(row) {}

    float Float(std::size_t column, std::string_view field, Bounds bounds) {
        const float value = FloatCell(table_, row_, column, field);
        if (error_.empty()) error_ = CheckBounds(table_, row_, column, field, value, bounds);
        return value;
    }
    const std::string& error() const { return error_; }

private:
    std::string_view table_;
    const game::CsvRow& row_;
    std::string error_;
};

}  // namespace

ConfigTableReader::Result ConfigTableReader::ReadGunConfig(std::string_view table, std::string_view text,
                                                           std::vector<GunConfig>& rows) {
    const game::CsvTable parsed = game::ParseCsv(text);
    if (auto error = CheckShape(table, parsed, 6); !error.empty()) return {error};
    for (const game::CsvRow& row : parsed.rows) {
        BoundedRow cells(table, row);
        GunConfig gun;
        gun.Sniper = row.cells[0];
        gun.VA = cells.Float(1, "VA", kMuzzleVelocity);
        gun.DS = cells.Float(2, "DS", kHandling);
        gun.FS = cells.Float(3, "FS", kHandling);
        gun.CS = cells.Float(4, "CS", kHandling);
        gun.SS = cells.Float(5, "SS", kHandling);
        if (!cells.error().empty()) return {cells.error()};
        rows.push_back(std::move(gun));
    }
    if (rows.size() < kRifleCount)
        return {std::string(table) + ": " + std::to_string(rows.size()) + " rifles, every rifle index 0 to " +
                std::to_string(kRifleCount - 1) + " needs a row"};
    return {};
}

ConfigTableReader::Result ConfigTableReader::ReadPlayerSetUpConfig(std::string_view table, std::string_view text,
                                                                   std::vector<PlayerSetUpConfig>& rows) {
    const game::CsvTable parsed = game::ParseCsv(text);
    if (auto error = CheckShape(table, parsed, 4); !error.empty()) return {error};
    for (const game::CsvRow& row : parsed.rows) {
        const auto level = game::ParseIntCell(row.cells[0]);
        const auto levelUp = game::ParseIntCell(row.cells[1]);
        const auto rewardCount = game::ParseIntCell(row.cells[3]);
        if (!level || !levelUp || !rewardCount) {
            // The ladder ends at the first row that is not whole numbers.
            engine::Log::Warning(Place(table, row.line) + ": not an integer; the ladder ends before this row");
            break;
        }
        std::string error = CheckBounds(table, row, 1, "LevelUp", *levelUp, kExperience);
        if (error.empty()) error = CheckBounds(table, row, 3, "RewardCount", *rewardCount, kRewardCount);
        if (!error.empty()) return {error};
        rows.push_back({*level, *levelUp, row.cells[2], *rewardCount});
    }
    if (rows.empty()) return {std::string(table) + ": the level ladder has no rows"};
    return {};
}

ConfigTableReader::Result ConfigTableReader::ReadGradeConfig(std::string_view table, std::string_view text,
                                                             std::vector<GradeConfig>& rows) {
    const game::CsvTable parsed = game::ParseCsv(text);
    if (auto error = CheckShape(table, parsed, 4); !error.empty()) return {error};
    for (const game::CsvRow& row : parsed.rows) {
        BoundedRow cells(table, row);
        GradeConfig grade;
        grade.VT = cells.Float(1, "VT", kGrade);
        grade.VW = cells.Float(2, "VW", kGrade);
        grade.AT = cells.Float(3, "AT", kGrade);
        if (!cells.error().empty()) return {cells.error()};
        rows.push_back(grade);
    }
    return {};
}
