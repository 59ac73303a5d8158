// The battle history reader on arbitrary file bytes, in every encoding: it must never fail, keep
// at most the limit, and whatever it read must survive being written and read back unchanged,
// as a file that needs no copy before its next rewrite.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/system/Log.h"
#include "engine/text/Utf8.h"
#include "game/data/HistoryFile.h"
#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;

    constexpr std::size_t kLimit = 20;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const HistoryOnDisk read = HistoryFile::Parse(bytes, "fuzz", kLimit);
    fuzz::Check(read.entries.size() <= kLimit, "at most the limit is read");
    for (const RecordConfig& entry : read.entries)
        fuzz::Check(engine::IsValidUtf8(entry.date) && engine::IsValidUtf8(entry.name) && engine::IsValidUtf8(entry.scores),
                    "entries are valid UTF-8");

    const HistoryOnDisk again = HistoryFile::Parse(HistoryFile::Format(read.entries), "fuzz round trip", kLimit);
    fuzz::Check(again.entries == read.entries, "a written history reads back unchanged");
    fuzz::Check(!again.keepCopyBeforeRewrite, "a history the game wrote needs no copy");
    return 0;
}
