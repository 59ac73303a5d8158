#include "app/headless/ScriptFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

std::optional<std::string> ReadScriptFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        error = "read error";
        return std::nullopt;
    }
    return text.str();
}
