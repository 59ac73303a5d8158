#pragma once

#include "game/data/CsvTable.h"

#include <string_view>

namespace fuzz {

// What must hold for any text, checked against a separate, plain reading of the lines.
void CheckCsvInvariants(std::string_view text, const game::CsvTable& table);

// What must hold between the two cell conversions for any cell text.
void CheckCellConversions(std::string_view cell);

}  // namespace fuzz
