/*
 * Keeps the entries in one function-local static list that the Journal methods share; Take swaps
 * it for an empty one.
 */
#include "Journal.h"

#include <utility>

namespace enginetest {
namespace {
Journal::Entries& Recorded() {
    static Journal::Entries entries;
    return entries;
}
}  // namespace

void Journal::Record(std::string entry) { Recorded().push_back(std::move(entry)); }

Journal::Entries Journal::Take() { return std::exchange(Recorded(), {}); }

void Journal::Clear() { Recorded().clear(); }

}  // namespace enginetest
