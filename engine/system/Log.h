#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The debug log: every line is kept in memory (tests and the scenario runner read it back),
// echoed to standard error and appended to the log file once one is set.
// Safe to call from any thread: outside services deliver notifications on their own threads.
class Log {
public:
    // Writing
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Reading back
    struct Line {
        LogLevel level;
        std::string text;
    };
    static std::vector<Line> Lines();
    static std::size_t LineCount();
    static bool Contains(std::string_view fragment);

    // Sinks
    static void SetFile(const std::string& path);  // empty path closes the file
    static void SetEchoToStderr(bool echo);
    static void Clear();  // forget the kept lines (between tests)
};

}  // namespace engine
