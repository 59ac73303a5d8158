#pragma once

#include <string>
#include <vector>

namespace PlayerInfo {

// A list of names kept in the profile store as the JSON text of a list of strings (the rival's
// name and avatar records).
class StoredNameList {
public:
    // The list under `key`; empty when nothing is stored. A stored value that is not a list of
    // strings is kept under "<key>.damaged-<local time>", which the log names, and the list
    // starts empty: a damaged record never stops the game.
    static std::vector<std::string> Load(const std::string& key);
    static void Save(const std::string& key, const std::vector<std::string>& names);
};

}  // namespace PlayerInfo
