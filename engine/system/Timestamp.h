#pragma once

#include <functional>
#include <string>

namespace engine {

// Names for copies kept aside (a damaged record, a history file before it is rewritten): the
// local time to the second, so the player can tell the copies apart and none replaces another.

// "20240307-101500".
std::string LocalTimestamp();

// `base` + "-" + LocalTimestamp(), with "-2", "-3"... appended while `taken` says the name is in use.
std::string TimestampedName(const std::string& base, const std::function<bool(const std::string&)>& taken);

}  // namespace engine
