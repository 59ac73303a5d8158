#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/TraceSink.h"

namespace engine {

// A trace sink that keeps the records in memory, per kind, oldest first. It is installed while
// it lives and puts back the sink it replaced when it goes (recorders nest like scopes).
class TraceRecorder : public TraceSink {
public:
    TraceRecorder();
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
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<std::string>, std::less<>> records_;
    TraceSink* replaced_ = nullptr;  // installed last: records may arrive as soon as it is
};

}  // namespace engine
