/*
 * Stores trace records by kind under one mutex, since they may arrive on other threads than the
 * one reading them back. The constructor swaps the recorder in as the installed sink and the
 * destructor reinstalls the earlier one, so nested recorders must go in reverse order of creation.
 */
#include "engine/system/TraceRecorder.h"

namespace engine {

TraceRecorder::TraceRecorder() { replaced_ = Install(this); }

TraceRecorder::~TraceRecorder() { Install(replaced_); }

std::vector<std::string> TraceRecorder::Records(std::string_view kind) const {
    const std::lock_guard lock(mutex_);
    const auto found = records_.find(kind);
    if (found == records_.end()) return {};
    // A copy made under the lock, so later records or a Clear do not touch what the caller holds.
    return found->second;
}

std::size_t TraceRecorder::Count(std::string_view kind) const {
    const std::lock_guard lock(mutex_);
    const auto found = records_.find(kind);
    return found == records_.end() ? 0 : found->second.size();
}

bool TraceRecorder::Contains(std::string_view kind, std::string_view fragment) const {
    const std::lock_guard lock(mutex_);
    const auto found = records_.find(kind);
    if (found == records_.end()) return false;
    for (const std::string& record : found->second)
        if (record.find(fragment) != std::string::npos) return true;
    return false;
}

void TraceRecorder::Clear() {
    const std::lock_guard lock(mutex_);
    records_.clear();
}

void TraceRecorder::Record(std::string_view kind, std::string_view text) {
    const std::lock_guard lock(mutex_);
    auto found = records_.find(kind);
    // The lookup compares the view directly; a string key is built only for a kind not seen
    // before.
    if (found == records_.end()) found = records_.emplace(std::string(kind), std::vector<std::string>()).first;
    found->second.emplace_back(text);
}

}  // namespace engine
