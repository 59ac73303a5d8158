#include "engine/system/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<Log::Line> lines;
    std::ofstream file;
    bool echo = true;
};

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
    state.lines.push_back({level, std::string(message)});
    if (state.echo) std::cerr << Prefix(level) << message << '\n';
    if (state.file.is_open()) {
        state.file << Prefix(level) << message << '\n';
        state.file.flush();
    }
}

std::vector<Log::Line> Log::Lines() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.lines;
}

std::size_t Log::LineCount() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.lines.size();
}

bool Log::Contains(std::string_view fragment) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    for (const Line& line : state.lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::SetFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file.is_open()) state.file.close();
    if (!path.empty()) state.file.open(path, std::ios::app);
}

void Log::SetEchoToStderr(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

void Log::Clear() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.lines.clear();
}

}  // namespace engine
