/*
 * Swaps the engine's content directory for a temporary one and puts the old one back on
 * destruction, so nested fixtures must end in the reverse order of their creation.
 */
#include "support/engine/ContentFixture.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/system/AppPaths.h"

ContentFixture::ContentFixture() : previous_(engine::AppPaths::ContentDirectory()) {
    engine::AppPaths::SetContentDirectory(dir_.Path().string());
}

ContentFixture::~ContentFixture() { engine::AppPaths::SetContentDirectory(previous_); }

void ContentFixture::Write(std::string_view relativePath, std::string_view text) const {
    const std::filesystem::path path = dir_.Path() / relativePath;
    std::filesystem::create_directories(path.parent_path());
    // Truncation lets a second write to the same path replace the first.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write the content fixture " + path.string());
}
