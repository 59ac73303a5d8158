// The battle history reader on arbitrary file bytes, in every encoding: it must never fail, keep
// at most the limit, and whatever it read must survive being written and read back unchanged.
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
    std::vector<RecordConfig> entries;
    HistoryFile::Parse(bytes, "fuzz", kLimit, entries);
    fuzz::Check(entries.size() <= kLimit, "at most the limit is read");
    for (const RecordConfig& entry : entries)
        fuzz::Check(engine::IsValidUtf8(entry.date) && engine::IsValidUtf8(entry.name) && engine::IsValidUtf8(entry.scores),
                    "entries are valid UTF-8");

    // Cells with line breaks cannot be written back as one line; the rest must round-trip.
    std::vector<RecordConfig> writable;
    for (const RecordConfig& entry : entries)
        if ((entry.date + entry.name + entry.scores).find_first_of("\r\n") == std::string::npos &&
            !entry.date.empty() && entry.date.front() != '#')
            writable.push_back(entry);
    std::vector<RecordConfig> again;
    HistoryFile::Parse(HistoryFile::Format(writable), "fuzz round trip", kLimit, again);
    fuzz::Check(again.size() == writable.size(), "a written history reads back whole");
    for (std::size_t i = 0; i < again.size(); ++i)
        fuzz::Check(again[i].date == writable[i].date && again[i].name == writable[i].name &&
                        again[i].scores == writable[i].scores && again[i].isWin == writable[i].isWin,
                    "a written history reads back unchanged");
    return 0;
}
