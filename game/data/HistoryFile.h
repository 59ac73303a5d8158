#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/data/ConfigRows.h"

// The battle history file: UTF-8 with byte order mark when written; read in whatever encoding
// its byte order mark names, GB2312 without one. A file that cannot be read or written, and a
// row of fewer than four cells, are logged and skipped: history never stops the game.
class HistoryFile {
public:
    static constexpr const char* kHeader = "日期,对手名称,比分,胜负状态";

    // Appends at most `limit` entries of the file at `path`, creating it empty when missing.
    static void Read(const std::string& path, std::size_t limit, std::vector<RecordConfig>& into);
    // Parsing alone, for the reader and its fuzz target.
    static void Parse(const std::string& bytes, const std::string& source, std::size_t limit,
                      std::vector<RecordConfig>& into);

    // Replaces the file with `entries`, oldest first. The new file is written beside the old one
    // and renamed over it, so a crash mid-write never leaves a half-written history.
    static bool Write(const std::string& path, const std::vector<RecordConfig>& entries);
    static std::string Format(const std::vector<RecordConfig>& entries);
};
