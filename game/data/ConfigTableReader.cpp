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

}  // namespace

ConfigTableReader::Result ConfigTableReader::ReadGunConfig(std::string_view table, std::string_view text,
                                                           std::vector<GunConfig>& rows) {
    const game::CsvTable parsed = game::ParseCsv(text);
    if (auto error = CheckShape(table, parsed, 6); !error.empty()) return {error};
    for (const game::CsvRow& row : parsed.rows) {
        GunConfig gun;
        gun.Sniper = row.cells[0];
        gun.VA = FloatCell(table, row, 1, "VA");
        gun.DS = FloatCell(table, row, 2, "DS");
        gun.FS = FloatCell(table, row, 3, "FS");
        gun.CS = FloatCell(table, row, 4, "CS");
        gun.SS = FloatCell(table, row, 5, "SS");
        // The solver divides the distance by it.
        if (!(gun.VA > 0)) return {Place(table, row.line) + ": the muzzle velocity VA must be positive"};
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
        rows.push_back({*level, *levelUp, row.cells[2], *rewardCount});
    }
    if (rows.empty()) return {std::string(table) + ": the level ladder has no rows"};
    return {};
}

ConfigTableReader::Result ConfigTableReader::ReadGradeConfig(std::string_view table, std::string_view text,
                                                             std::vector<GradeConfig>& rows) {
    const game::CsvTable parsed = game::ParseCsv(text);
    if (auto error = CheckShape(table, parsed, 4); !error.empty()) return {error};
    for (const game::CsvRow& row : parsed.rows)
        rows.push_back({FloatCell(table, row, 1, "VT"), FloatCell(table, row, 2, "VW"), FloatCell(table, row, 3, "AT")});
    return {};
}
