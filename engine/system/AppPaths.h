#pragma once

#include <string>

namespace engine {

// Where the game keeps what it writes (the store, the history file, logs) and where it reads
// its shipped content from. Both can be overridden from the command line.
class AppPaths {
public:
    // The application data directory: $XDG_DATA_HOME/sniper, else ~/.local/share/sniper.
    // Created on first use.
    static const std::string& DataDirectory();
    static void SetDataDirectory(const std::string& directory);

    // The content folder: scenes, templates, tables, sounds.
    static const std::string& ContentDirectory();
    static void SetContentDirectory(const std::string& directory);

    // `fileName` inside the data directory, joined by "/".
    static std::string DataFile(const std::string& fileName);
};

}  // namespace engine
