#include "sdk/haptics/Haptics.h"

#include <atomic>

namespace sdk {
namespace {
std::atomic<std::size_t> g_selections{0};
}  // namespace

void Haptics::Trigger(HapticKind kind) {
    if (kind == HapticKind::Selection) ++g_selections;
}

std::size_t Haptics::SelectionCount() { return g_selections.load(); }

void Haptics::ResetForTests() { g_selections = 0; }

}  // namespace sdk
