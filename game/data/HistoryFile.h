#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/data/ConfigRows.h"

// What the history file held when it was read: saving compares the list with it, so a file
// is rewritten only when the history changed.
struct HistoryOnDisk {
    std::vector<RecordConfig> entries;
    // The file is not what the game would write for `entries` (an edit by hand, bytes that are
    // not text, short rows, a file that could not be read): a rewrite would lose part of it.
    bool keepCopyBeforeRewrite = false;
};

// The battle history file: UTF-8 with byte order mark when written; read in whatever encoding
// its byte order mark names, GB2312 without one. A file that cannot be read or written, and a
// row of fewer than four cells, are logged and skipped: history never stops the game.
class HistoryFile {
public:
    static constexpr const char* kHeader = "日期,对手名称,比分,胜负状态";

    // Reading at most `limit` entries of the file at `path`, creating it empty when missing. A
    // path that is not a regular file, or a file larger than engine::kMaxReadFileBytes, is moved
    // aside to "<path>.bak-<local time>" and the history starts fresh.
    static HistoryOnDisk Read(const std::string& path, std::size_t limit);
    // Parsing alone, for the reader and its fuzz target. Quoted cells may hold line breaks.
    static HistoryOnDisk Parse(const std::string& bytes, const std::string& source, std::size_t limit);

    // Saving: writes `entries` when they differ from what `onDisk` says the file holds, and
    // then records them there. Before the first rewrite of a file that a rewrite would lose part
    // of, a copy is kept as "<path>.bak-<local time>"; without that copy the file is left alone.
    // True when the file holds `entries` afterwards.
    static bool Save(const std::string& path, const std::vector<RecordConfig>& entries, HistoryOnDisk& onDisk);

    // Replaces the file with `entries`, oldest first. The new file is written beside the old one
    // and renamed over it, so a crash mid-write never leaves a half-written history
    // (engine::ReplaceFile; a FIFO under the staging name is moved aside, never waited on).
    static bool Write(const std::string& path, const std::vector<RecordConfig>& entries);
    static std::string Format(const std::vector<RecordConfig>& entries);
};
