#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The debug log: every line is echoed to standard error, appended to the log file once one is
// set and handed to the installed trace sink (kind "log", the line as written: "[info] text").
// The log keeps no lines itself. Safe to call from any thread: outside services deliver
// notifications on their own threads.
class Log {
public:
    // Writing
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Outputs
    static void SetFile(const std::string& path);  // empty path closes the file
    static void SetEchoToStderr(bool echo);
};

}  // namespace engine
