/*
 * Loads the battle history from a CSV file and writes it back when the list has changed. Read
 * fetches the bytes and hands them to Parse, which decodes them, splits them into rows and notes
 * in HistoryOnDisk whether the file differs from what Format would write. The caller later passes
 * that same HistoryOnDisk to Save, which compares the lists, keeps a copy first if the flag asks
 * for one, and then calls Write. Problems with the file are logged and come back as an empty
 * history or as false.
 */
#include "game/data/HistoryFile.h"

#include <filesystem>
#include <system_error>

#include "engine/system/FileWrite.h"
#include "engine/system/FileRead.h"
#include "engine/system/Log.h"
#include "engine/system/Timestamp.h"
#include "engine/text/TextEncoding.h"
#include "game/data/CsvTable.h"

namespace {

// Cells are written as they are; one that holds a separator, a quote or a line break is quoted
// so that it reads back as one cell, and so is one starting with "#", which would make its line
// read as a comment.
std::string Cell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos && !text.starts_with('#')) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote within a quoted cell is doubled: a"b is written as "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Whether anything, a dangling link included, has the name already.
bool IsTaken(const std::string& name) {
    std::error_code unused;
    // symlink_status looks at the link itself; following it would report a dangling link's name as
    // free.
    return std::filesystem::exists(std::filesystem::symlink_status(name, unused));
}

std::string FreeBackupName(const std::string& path) { return engine::TimestampedName(path + ".bak", IsTaken); }

// A failure is only logged, since Read returns an empty history either way. The file gets zero
// bytes, without a header, and Parse takes such a file as having nothing to lose.
void CreateEmpty(const std::string& path) {
    std::string error;
    if (!engine::ReplaceFile(path, "", error)) engine::Log::Error("battle history: cannot create " + path + " (" + error + ")");
}

// A path the game must not read (a device, a FIFO, a runaway file) goes out of the way, so the
// history can start afresh under its name. Returns whether it went.
bool MoveAside(const std::string& path, const std::string& fault) {
    const std::string aside = FreeBackupName(path);
    std::error_code error;
    // Renaming does not open the file, so a FIFO cannot block here and a huge file is not copied.
    std::filesystem::rename(path, aside, error);
    if (error) {
        engine::Log::Error("battle history " + path + ": " + fault + ", and it cannot be moved aside (" +
                           error.message() + "); the history starts empty");
        return false;
    }
    engine::Log::Error("battle history " + path + ": " + fault + "; moved it to " + aside +
                       " and started a fresh history");
    return true;
}

bool KeepCopy(const std::string& path) {
    if (!IsTaken(path)) return true;  // gone since it was read: nothing left to lose
    const std::string copy = FreeBackupName(path);
    std::error_code error;
    // Without copy options this fails if the target exists, so an earlier copy is not overwritten.
    std::filesystem::copy_file(path, copy, error);
    if (error) {
        engine::Log::Error("battle history: cannot keep a copy of " + path + " (" + error.message() +
                           "); the file is left as it was and this run's duels are not saved");
        return false;
    }
    engine::Log::Info("battle history: kept a copy of " + path + " as " + copy + " before rewriting it");
    return true;
}

}  // namespace

HistoryOnDisk HistoryFile::Read(const std::string& path, std::size_t limit) {
    const engine::FileReadResult file = engine::ReadBoundedFile(path);
    switch (file.fault) {
        case engine::FileReadFault::None:
            return Parse(*file.bytes, path, limit);
        case engine::FileReadFault::Missing:
            CreateEmpty(path);
            return {};
        case engine::FileReadFault::NotRegular:
        case engine::FileReadFault::TooLarge:
            // The path is still occupied, so the flag makes Save get a copy out before it may
            // replace what is there.
            if (!MoveAside(path, file.error)) return {{}, true};
            CreateEmpty(path);
            return {};
        // The file stays where it is. The flag set below stops Save from replacing it until
        // KeepCopy has succeeded.
        case engine::FileReadFault::Unreadable:
            break;
    }
    engine::Log::Error("battle history " + path + ": " + file.error + "; the history starts empty");
    return {{}, true};
}

HistoryOnDisk HistoryFile::Parse(const std::string& bytes, const std::string& source, std::size_t limit) {
    const engine::DecodedText text = engine::DecodeText(bytes);
    if (text.replacedInvalid)
        engine::Log::Warning("battle history " + source + ": bytes that are not " +
                             std::string(engine::EncodingName(text.encoding)) + " from offset " +
                             std::to_string(text.firstInvalidOffset) + " were replaced");
    const game::CsvTable table = game::ParseCsv(text.utf8, game::CsvQuotedLineBreaks::StayInTheCell);
    for (const game::CsvIssue& issue : table.issues)
        engine::Log::Warning("battle history " + source + ": " + issue.message);
    HistoryOnDisk read;
    for (const game::CsvRow& row : table.rows) {
        // Entries are taken from the top. Rows beyond the limit are dropped, which also sets the
        // flag below: with a limit of 2 and three good rows, Format writes two and the bytes
        // differ.
        if (read.entries.size() >= limit) break;
        if (row.cells.size() < 4) {
            engine::Log::Warning("battle history " + source + " line " + std::to_string(row.line) +
                                 ": fewer than four cells; the row is skipped");
            continue;
        }
        // Anything but exactly "Win" reads as a loss, and cells after the fourth are dropped.
        // Format would write neither back, so the comparison below notices both.
        read.entries.push_back({row.cells[0], row.cells[1], row.cells[2], row.cells[3] == "Win"});
    }
    // Formatting the entries again and comparing byte for byte finds every kind of loss at once,
    // down to a different line ending. It must run after the loop, on the entries actually kept.
    read.keepCopyBeforeRewrite = !bytes.empty() && bytes != Format(read.entries);
    return read;
}

bool HistoryFile::Save(const std::string& path, const std::vector<RecordConfig>& entries, HistoryOnDisk& onDisk) {
    // An unchanged list leaves the file alone even when the flag is set.
    if (entries == onDisk.entries) return true;
    if (onDisk.keepCopyBeforeRewrite) {
        if (!KeepCopy(path)) return false;
        // Cleared as soon as the copy exists, so that a failed Write followed by another Save does
        // not make a second copy.
        onDisk.keepCopyBeforeRewrite = false;
    }
    if (!Write(path, entries)) return false;
    // Recorded only after the write succeeded; otherwise the next Save would find no difference
    // and not try again.
    onDisk.entries = entries;
    return true;
}

// Parse compares files with this output, so changing the header, the cell order or the line ending
// here makes existing files with entries count as edited, and each gets a copy before its next
// rewrite.
std::string HistoryFile::Format(const std::vector<RecordConfig>& entries) {
    std::string utf8;
    if (!entries.empty()) utf8 = std::string(kHeader) + "\n";
    for (const RecordConfig& entry : entries)
        utf8 += Cell(entry.date) + "," + Cell(entry.name) + "," + Cell(entry.scores) + "," +
                (entry.isWin ? "Win" : "Fail") + "\n";
    return engine::Utf8WithBom(utf8);
}

bool HistoryFile::Write(const std::string& path, const std::vector<RecordConfig>& entries) {
    std::string error;
    if (engine::ReplaceFile(path, Format(entries), error)) return true;
    engine::Log::Error("battle history: " + error + "; the file on disk is left as it was");
    return false;
}
