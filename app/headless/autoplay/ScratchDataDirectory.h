#pragma once

#include <string>

// A data directory of the autoplay's own, fresh and empty, for as long as it lives: what the
// game writes beside the profile (the battle history, the attribution events, a social login)
// goes there, so the autoplay's duels never reach the player's history, and the services read
// their shipped settings, not a player's overrides. It is removed, and the directory before it
// put back, when it goes.
class ScratchDataDirectory {
public:
    ScratchDataDirectory();
    ~ScratchDataDirectory();
    ScratchDataDirectory(const ScratchDataDirectory&) = delete;
    ScratchDataDirectory& operator=(const ScratchDataDirectory&) = delete;

    // Whether it was made; when not, the reason (and the data directory is left as it was).
    bool made() const { return !path_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

private:
    std::string replaced_;
    std::string path_;
    std::string error_;
};
