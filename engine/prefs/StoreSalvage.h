#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/StoreValue.h"

namespace engine {

// What can still be read from a damaged store file, before it is set aside. The file is only
// read, never changed.
class StoreSalvage {
public:
    // Every well-formed record a scan reaches: from the first key on, and from the last key back
    // once the forward scan meets a page it cannot read, so one bad page costs only its own records.
    static StoreSalvage Read(const std::string& path);

    const std::vector<std::pair<std::string, StoreValue>>& Records() const { return records_; }
    // For the log: "saved 12 values, lost 3". Lost are the records reached but malformed, and those
    // on pages that could not be read, counted when the file can still count them.
    std::string Summary() const;

private:
    std::vector<std::pair<std::string, StoreValue>> records_;
    std::size_t lost_ = 0;
    bool lostCountKnown_ = true;  // false: some pages could not be read, nor counted
};

}  // namespace engine
