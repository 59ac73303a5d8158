/*
 * Sorts the log's lines by their prefix into errors and warnings; the mutex guards counts and kept
 * lines alike, so Record and the readers can run on different threads.
 */
#include "app/headless/autoplay/LogTally.h"

namespace {

constexpr std::string_view kLogErrorPrefix = "[error] ";
constexpr std::string_view kLogWarningPrefix = "[warning] ";

// Only the keeping stops at the limit: an eleventh error still raises the count to 11.
void KeepLogLine(std::vector<std::string>& kept, std::string_view line) {
    if (kept.size() < LogTally::kKeptLines) kept.emplace_back(line);
}

}  // namespace

LogTally::LogTally() { replaced_ = engine::TraceSink::Install(this); }

// Tallies whose lives overlap must go in reverse order, since each puts back the sink it found.
LogTally::~LogTally() { engine::TraceSink::Install(replaced_); }

std::size_t LogTally::errors() const {
    const std::lock_guard lock(mutex_);
    return errors_;
}

std::size_t LogTally::warnings() const {
    const std::lock_guard lock(mutex_);
    return warnings_;
}

std::vector<std::string> LogTally::keptLines() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> lines = keptErrors_;
    lines.insert(lines.end(), keptWarnings_.begin(), keptWarnings_.end());
    return lines;
}

void LogTally::Record(std::string_view kind, std::string_view text) {
    if (kind != "log") return;
    const std::lock_guard lock(mutex_);
    if (text.starts_with(kLogErrorPrefix)) {
        ++errors_;
        KeepLogLine(keptErrors_, text);
    } else if (text.starts_with(kLogWarningPrefix)) {
        ++warnings_;
        KeepLogLine(keptWarnings_, text);
    }
}
