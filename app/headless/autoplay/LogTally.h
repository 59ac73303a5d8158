#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/TraceSink.h"

// A trace sink that counts the debug log's warnings and errors and keeps the first few of each
// for the report, and nothing else, so that a run of any length holds it in a few lines. It is
// installed while it lives and puts back the sink it replaced when it goes.
class LogTally : public engine::TraceSink {
public:
    static constexpr std::size_t kKeptLines = 10;

    LogTally();
    ~LogTally() override;
    LogTally(const LogTally&) = delete;
    LogTally& operator=(const LogTally&) = delete;

    // Reading, from any thread
    std::size_t errors() const;
    std::size_t warnings() const;
    // The first kKeptLines error lines, then the first warning lines, as the log wrote them.
    std::vector<std::string> keptLines() const;

    void Record(std::string_view kind, std::string_view text) override;

private:
    mutable std::mutex mutex_;
    std::size_t errors_ = 0;
    std::size_t warnings_ = 0;
    std::vector<std::string> keptErrors_;
    std::vector<std::string> keptWarnings_;
    engine::TraceSink* replaced_ = nullptr;
};
