#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WallClock.h"

namespace MiniGame {

// The free wheel's spin records as stored: a JSON array of local date-times in ISO 8601 form
// with their offsets, oldest first.
class SpinRecordText {
public:
    struct Parsed {
        std::vector<engine::LocalDateTime> records;  // the readable ones, in order
        std::string damage;                          // what was unreadable; empty when none was
    };

    static Parsed Parse(std::string_view text);
    static std::string Write(const std::vector<engine::LocalDateTime>& records);
};

}  // namespace MiniGame
