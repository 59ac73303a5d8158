/*
 * Formats each log line once and sends it to standard error, the optional log file and the trace
 * sink. One mutex guards the shared state and is held across all three outputs, so lines from
 * different threads keep the same order in each.
 */
#include "engine/system/Log.h"

#include <fcntl.h>

#include <cstdio>
#include <iostream>
#include <mutex>
#include <optional>

#include "engine/system/RegularFile.h"
#include "engine/system/TraceSink.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::optional<RegularFile> file;  // opened only when it is a regular file: a FIFO would hang the game
    bool echo = true;
};

// Built on the first call, so logging also works during static initialisation.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const std::string line = Prefix(level) + std::string(message);
    if (state.echo) std::cerr << line << '\n';
    if (state.file) (void)state.file->Write(line + '\n');  // a line that cannot be kept is still echoed and traced
    // Runs with the log's mutex held: a sink whose Record logs would deadlock.
    TraceSink::Write("log", line);
}

void Log::SetFile(const std::string& path) {
    std::string refused;
    {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        // The old file is closed before the new one is tried, so after a refusal no file is kept.
        state.file.reset();
        if (path.empty()) return;
        RegularFile file = RegularFile::Open(path, O_WRONLY | O_APPEND | O_CREAT);
        if (file.isOpen()) {
            state.file.emplace(std::move(file));
            return;
        }
        refused = "cannot keep the log in " + path + " (" + file.error() + ")";
    }
    // Logged only after the block has released the mutex, since Write locks it again and it is not
    // recursive.
    Error(refused);
}

void Log::SetEchoToStderr(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

}  // namespace engine
