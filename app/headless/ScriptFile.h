#pragma once

#include <optional>
#include <string>

// The whole text of a scenario script, or nothing with the reason in `error`.
std::optional<std::string> ReadScriptFile(const std::string& path, std::string& error);
