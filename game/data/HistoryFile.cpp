#include "game/data/HistoryFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/system/Log.h"
#include "engine/text/TextEncoding.h"
#include "game/data/CsvTable.h"

namespace {

// Cells are written as they are; one that holds a separator, a quote or a line break is quoted
// so that it reads back as one cell.
std::string Cell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

bool WriteAndSync(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

void HistoryFile::Read(const std::string& path, std::size_t limit, std::vector<RecordConfig>& into) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        if (!WriteAndSync(path, "")) engine::Log::Error("battle history: cannot create " + path);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("battle history: cannot read " + path + "; the history starts empty");
        return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    Parse(bytes.str(), path, limit, into);
}

void HistoryFile::Parse(const std::string& bytes, const std::string& source, std::size_t limit,
                        std::vector<RecordConfig>& into) {
    const engine::DecodedText text = engine::DecodeText(bytes);
    if (text.replacedInvalid)
        engine::Log::Warning("battle history " + source + ": bytes that are not " +
                             std::string(engine::EncodingName(text.encoding)) + " from offset " +
                             std::to_string(text.firstInvalidOffset) + " were replaced");
    const game::CsvTable table = game::ParseCsv(text.utf8);
    for (const game::CsvIssue& issue : table.issues)
        engine::Log::Warning("battle history " + source + ": " + issue.message);
    std::size_t taken = 0;
    for (const game::CsvRow& row : table.rows) {
        if (taken >= limit) break;
        if (row.cells.size() < 4) {
            engine::Log::Warning("battle history " + source + " line " + std::to_string(row.line) +
                                 ": fewer than four cells; the row is skipped");
            continue;
        }
        into.push_back({row.cells[0], row.cells[1], row.cells[2], row.cells[3] == "Win"});
        ++taken;
    }
}

std::string HistoryFile::Format(const std::vector<RecordConfig>& entries) {
    std::string utf8;
    if (!entries.empty()) utf8 = std::string(kHeader) + "\n";
    for (const RecordConfig& entry : entries)
        utf8 += Cell(entry.date) + "," + Cell(entry.name) + "," + Cell(entry.scores) + "," +
                (entry.isWin ? "Win" : "Fail") + "\n";
    return engine::Utf8WithBom(utf8);
}

bool HistoryFile::Write(const std::string& path, const std::vector<RecordConfig>& entries) {
    const std::string staging = path + ".tmp";
    if (!WriteAndSync(staging, Format(entries))) {
        engine::Log::Error("battle history: cannot write " + staging + "; the file on disk is left as it was");
        std::remove(staging.c_str());
        return false;
    }
    if (std::rename(staging.c_str(), path.c_str()) != 0) {
        engine::Log::Error("battle history: cannot replace " + path + "; the file on disk is left as it was");
        std::remove(staging.c_str());
        return false;
    }
    return true;
}
