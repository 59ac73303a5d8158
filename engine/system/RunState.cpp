/*
 * Keeps a map from name to reset function that static registration objects fill and ResetAll
 * walks.
 */
#include "engine/system/RunState.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, RunState::Reset, std::less<>>& Resets() {
    static std::map<std::string, RunState::Reset, std::less<>> resets;
    return resets;
}

}  // namespace

RunState::Registration::Registration(std::string_view name, Reset reset) { Resets().emplace(name, reset); }

void RunState::ResetAll() {
    // Sorted keys give the same order on each run, whatever order the static objects registered
    // in.
    for (const auto& [name, reset] : Resets()) reset();
}

std::vector<std::string> RunState::Names() {
    std::vector<std::string> names;
    for (const auto& [name, reset] : Resets()) names.push_back(name);
    return names;
}

}  // namespace engine
