#include "engine/system/ResidentMemory.h"

#include <unistd.h>

#include <fstream>

namespace engine {

std::optional<long> ResidentKilobytes() {
    // statm: total and resident size, in pages.
    std::ifstream statm("/proc/self/statm");
    long totalPages = 0;
    long residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) return std::nullopt;
    return residentPages * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace engine
