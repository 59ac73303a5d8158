/*
 * Turns each message into one prefixed line and sends it to standard error, the log file and the
 * trace sink, in that order. Write holds a single mutex throughout, so lines from different
 * threads do not mix and the setters cannot swap an output halfway through a line.
 */
#include "engine/system/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

#include "engine/system/TraceSink.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
};

LogState& State() {
    // Built on first use, so logging also works while other files' static objects are being
    // constructed.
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
    if (state.file.is_open()) {
        state.file << line << '\n';
        // Flushed line by line, so the last lines before a crash are not lost in the stream's
        // buffer.
        state.file.flush();
    }
    // The mutex is still held here, so a sink must not log: it would lock the same non-recursive
    // mutex again.
    TraceSink::Write("log", line);
}

void Log::SetFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // An ofstream that is already open refuses a second open, so the old file is closed first.
    if (state.file.is_open()) state.file.close();
    if (!path.empty()) state.file.open(path, std::ios::app);
}

void Log::SetEchoToStderr(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

}  // namespace engine
