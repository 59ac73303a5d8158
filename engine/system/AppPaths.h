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

    // The content folder: scenes, templates, tables, sounds. Unless set, the installed game's
    // (beside the executable, see InstalledContentDirectory), else the build tree's.
    static const std::string& ContentDirectory();
    static void SetContentDirectory(const std::string& directory);

    // The content folder of a game installed under a prefix, found from its executable
    // (<prefix>/bin/sniper -> <prefix>/share/sniper/content); empty when there is none.
    static std::string InstalledContentDirectory(const std::string& executable);

    // `fileName` inside the data directory, joined by "/".
    static std::string DataFile(const std::string& fileName);
};

}  // namespace engine
