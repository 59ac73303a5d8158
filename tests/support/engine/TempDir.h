#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh, uniquely named folder under the system temporary directory, removed with everything in
// it when the object goes away.
class TempDir {
public:
    explicit TempDir(std::string_view prefix = "sniper-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // `name` inside the folder, as a string ready for APIs that take one.
    std::string File(std::string_view name) const;

private:
    std::filesystem::path path_;
};
