#pragma once

#include <nlohmann/json.hpp>

namespace pointgen {

// templates/DuelTarget.json: the duel's board with the points of rival levels 2 to 7.
nlohmann::ordered_json DuelTarget();

}  // namespace pointgen
