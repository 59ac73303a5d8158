// Table reading on arbitrary text: the line, header and cell rules must hold for any input.
#include "game/data/CsvTable.h"
#include "support/CsvInvariants.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::CsvTable table = game::ParseCsv(text);
    fuzz::CheckCsvInvariants(text, table);
    fuzz::CheckCellConversions(text);
    for (const std::string& cell : table.header) fuzz::CheckCellConversions(cell);
    for (const game::CsvRow& row : table.rows) {
        for (const std::string& cell : row.cells) fuzz::CheckCellConversions(cell);
    }
    return 0;
}
