/*
 * Builds a path from the process id and a name, so that concurrent runs keep apart, and deletes
 * the files at both ends of the object's life.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

// A store file of its own under the temporary directory, removed with its journal files.
class BenchFile {
public:
    explicit BenchFile(const std::string& name)
        : path_((std::filesystem::temp_directory_path() /
                 ("sniper-bench-" + std::to_string(getpid()) + "-" + name + ".sqlite"))
                    .string()) {
        // Process ids are reused, so a killed run may have left files under this very name.
        Remove();
    }
    ~BenchFile() { Remove(); }
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;

    const std::string& Path() const { return path_; }

private:
    void Remove() const {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix, ignored);
    }
    std::string path_;
};
