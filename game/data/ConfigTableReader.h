#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ConfigRows.h"

// Turns the text of a shipped table into rows. The tables ship with the game, so a fault in
// one (a repeated header cell, a broken quote, a short row, a value outside its column's
// plausible range) is an error that names the table and the line, and the column where one is
// at fault; the caller stops the game on it.
class ConfigTableReader {
public:
    struct Result {
        std::string error;  // empty when the table is sound
    };

    static Result ReadGunConfig(std::string_view table, std::string_view text, std::vector<GunConfig>& rows);
    static Result ReadPlayerSetUpConfig(std::string_view table, std::string_view text,
                                        std::vector<PlayerSetUpConfig>& rows);
    static Result ReadGradeConfig(std::string_view table, std::string_view text, std::vector<GradeConfig>& rows);

    // Rifle indices 0 to 9 each need a row.
    static constexpr std::size_t kRifleCount = 10;
};
