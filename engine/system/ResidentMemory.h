#pragma once

#include <optional>

namespace engine {

// How much of this process's memory is resident now, in kilobytes; none where the system does not say.
std::optional<long> ResidentKilobytes();

}  // namespace engine
