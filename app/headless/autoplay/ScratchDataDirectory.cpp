/*
 * Points the app's data directory at a fresh temporary folder for the object's lifetime, then
 * restores the former one and deletes the folder with its contents.
 */
#include "app/headless/autoplay/ScratchDataDirectory.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/system/AppPaths.h"

ScratchDataDirectory::ScratchDataDirectory() : replaced_(engine::AppPaths::DataDirectory()) {
    std::error_code failure;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(failure);
    if (failure) {
        error_ = "no temporary folder for the autoplay's data: " + failure.message();
        return;
    }
    std::string pattern = (temporary / "sniper-autoplay-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp writes the name it picks over the X's, so it needs a writable, null-terminated
    // buffer.
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        error_ = "cannot make a data folder for the autoplay in " + temporary.string() + ": " + std::strerror(errno);
        return;
    }
    path_ = name.data();
    engine::AppPaths::SetDataDirectory(path_);
}

ScratchDataDirectory::~ScratchDataDirectory() {
    // A failed constructor never switched the directory, so there is nothing to undo.
    if (!made()) return;
    engine::AppPaths::SetDataDirectory(replaced_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
