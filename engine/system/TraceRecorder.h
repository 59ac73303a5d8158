#pragma once

#include <cstddef>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/TraceSink.h"

namespace engine {

// A trace sink that keeps the records in memory, per kind, oldest first. It is installed while
// it lives and puts back the sink it replaced when it goes (recorders nest like scopes). With a limit it keeps only the
// last `limitPerKind` records of each kind (a window's bounded tail).
class TraceRecorder : public TraceSink {
public:
    static constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

    explicit TraceRecorder(std::size_t limitPerKind = kUnlimited);
    ~TraceRecorder() override;
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    // Reading back
    std::vector<std::string> Records(std::string_view kind) const;
    std::size_t Count(std::string_view kind) const;
    bool Contains(std::string_view kind, std::string_view fragment) const;

    // Forgets what was recorded so far.
    void Clear();

    void Record(std::string_view kind, std::string_view text) override;

private:
    std::size_t limitPerKind_;
    mutable std::mutex mutex_;
    std::map<std::string, std::deque<std::string>, std::less<>> records_;
    TraceSink* replaced_ = nullptr;  // installed last: records may arrive as soon as it is
};

}  // namespace engine
