/*
 * Keeps one boolean, the login state, between runs as a small JSON object in the data directory.
 * Reading turns every problem into "logged out", with a warning unless the file is simply missing.
 * Writing replaces the file and only warns when that fails, so callers get no error from either.
 */
#include "sdk/social/SocialLoginFile.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/system/AppPaths.h"
#include "engine/system/FileRead.h"
#include "engine/system/FileWrite.h"
#include "engine/system/Log.h"

namespace sdk {
namespace {
constexpr const char* kLoggedInKey = "loggedIn";
}  // namespace

bool SocialLoginFile::Read() {
    const std::string path = engine::AppPaths::DataFile(kFileName);
    const engine::FileReadResult file = engine::ReadBoundedFile(path);
    if (!file.bytes) {
        if (file.fault != engine::FileReadFault::Missing)
            engine::Log::Warning("Social: cannot read " + path + " (" + file.error + "); the user is logged out");
        return false;
    }
    const nlohmann::json session = nlohmann::json::parse(*file.bytes, nullptr, false);
    // The parse is told not to throw, so bad text arrives here as a discarded value. loggedIn may
    // be dereferenced only once it is known to differ from end(), so the boolean check comes last.
    const auto loggedIn = session.is_object() ? session.find(kLoggedInKey) : session.end();
    if (session.is_discarded() || !session.is_object() || loggedIn == session.end() || !loggedIn->is_boolean()) {
        engine::Log::Warning("Social: " + path + " is damaged; the user is logged out");
        return false;
    }
    return loggedIn->get<bool>();
}

void SocialLoginFile::Write(bool loggedIn) {
    const std::string path = engine::AppPaths::DataFile(kFileName);
    std::string error;
    if (!engine::ReplaceFile(path, nlohmann::json{{kLoggedInKey, loggedIn}}.dump() + "\n", error))
        engine::Log::Warning("Social: cannot write " + path + " (" + error + "); the login is not kept for the next run");
}

}  // namespace sdk
