#pragma once

#include <string>
#include <string_view>

#include "support/engine/TempDir.h"

// A throwaway content folder that the engine reads while the fixture lives: tests write the few
// scene, template and table files they need, and the previous content folder comes back after.
class ContentFixture {
public:
    ContentFixture();
    ~ContentFixture();
    ContentFixture(const ContentFixture&) = delete;
    ContentFixture& operator=(const ContentFixture&) = delete;

    // Writes `text` to `relativePath` below the content folder, creating the folders on the way.
    void Write(std::string_view relativePath, std::string_view text) const;
    const std::filesystem::path& Path() const { return dir_.Path(); }

private:
    TempDir dir_{"sniper-content"};
    std::string previous_;
};
