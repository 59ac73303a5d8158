/*
 * Works out where the program keeps its data and finds its content. Both folders live in
 * function-local statics that the getters return by reference, so a later Set call changes the
 * string behind a reference already handed out. The data folder is chosen and created on first
 * use; the content folder defaults to the installed one if that exists, else to the built-in path.
 */
#include "engine/system/AppPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/system/Log.h"

#ifndef SNIPER_DEFAULT_CONTENT_DIR
// Relative, so it resolves against the working directory.
#define SNIPER_DEFAULT_CONTENT_DIR "content"
#endif
// SNIPER_INSTALLED_CONTENT_FROM_BIN, from the build: the way from the installed executable's
// folder to the installed content (cmake/Packaging.cmake).

namespace engine {
namespace {

std::string DefaultDataDirectory() {
    // A variable set to an empty string counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/sniper";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/sniper";
    return "sniper-data";
}

std::string& DataDirectoryValue() {
    static std::string directory;
    return directory;
}

std::string DefaultContentDirectory() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        if (auto installed = AppPaths::InstalledContentDirectory(executable.string()); !installed.empty()) return installed;
    return SNIPER_DEFAULT_CONTENT_DIR;
}

std::string& ContentDirectoryValue() {
    static std::string directory = DefaultContentDirectory();
    return directory;
}

void EnsureDirectory(const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // Only logged: the path stays in use even so.
    if (error) Log::Error("cannot create the data directory " + directory + ": " + error.message());
}

}  // namespace

const std::string& AppPaths::DataDirectory() {
    std::string& directory = DataDirectoryValue();
    // Empty means not chosen yet, so a folder set earlier wins over the environment.
    if (directory.empty()) {
        directory = DefaultDataDirectory();
        EnsureDirectory(directory);
    }
    return directory;
}

void AppPaths::SetDataDirectory(const std::string& directory) {
    DataDirectoryValue() = directory;
    EnsureDirectory(directory);
}

const std::string& AppPaths::ContentDirectory() { return ContentDirectoryValue(); }

void AppPaths::SetContentDirectory(const std::string& directory) { ContentDirectoryValue() = directory; }

std::string AppPaths::InstalledContentDirectory(const std::string& executable) {
    // With "../share/game" as the macro, /opt/bin/game gives /opt/share/game.
    const auto content = (std::filesystem::path(executable).parent_path() / SNIPER_INSTALLED_CONTENT_FROM_BIN).lexically_normal();
    std::error_code error;
    // An empty result, also given when the check fails, sends DefaultContentDirectory to its
    // fallback.
    return std::filesystem::is_directory(content, error) ? content.string() : std::string();
}

std::string AppPaths::DataFile(const std::string& fileName) { return DataDirectory() + "/" + fileName; }

}  // namespace engine
