/*
 * Loads a script from disk and hands its text to the parser, so a caller gets either a complete
 * script or nothing. Both kinds of failure are written to the given stream here, and the caller
 * need not report them again.
 */
#include "app/headless/ScriptFile.h"

#include <string_view>

#include "app/headless/ScriptEcho.h"
#include "engine/system/FileRead.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<ParsedScript> ScriptFile::Read(const std::string& path, std::ostream& errors) {
    const engine::FileReadResult file = engine::ReadBoundedFile(path, kMaxBytes);
    if (!file.bytes) {
        errors << path << ": cannot read the script: " << file.error << '\n';
        return std::nullopt;
    }
    std::string_view text = *file.bytes;
    // Left in place, the mark would become part of the first word and make its command unknown.
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
    ParsedScript script = ScriptParser::Parse(text);
    if (script.error) {
        Report(errors, path, *script.error);
        return std::nullopt;
    }
    return script;
}

void ScriptFile::Report(std::ostream& errors, const std::string& path, const ScriptError& error) {
    errors << path << ":" << error.line << ": " << script_echo::Message(error.reason) << '\n';
}
