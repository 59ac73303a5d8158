/*
 * Keeps one boolean in a small JSON file: Read treats a missing, unreadable or damaged file as
 * logged out, and Write fills a second file beside it before renaming that over the first.
 */
#include "sdk/social/SocialLoginFile.h"

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/system/AppPaths.h"
#include "engine/system/FileRead.h"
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
    // With exceptions turned off, bad text gives a discarded value instead of a throw.
    const nlohmann::json session = nlohmann::json::parse(*file.bytes, nullptr, false);
    const auto loggedIn = session.is_object() ? session.find(kLoggedInKey) : session.end();
    // The tests run left to right, so loggedIn is looked into only once it is known to point at a
    // member.
    if (session.is_discarded() || !session.is_object() || loggedIn == session.end() || !loggedIn->is_boolean()) {
        engine::Log::Warning("Social: " + path + " is damaged; the user is logged out");
        return false;
    }
    return loggedIn->get<bool>();
}

void SocialLoginFile::Write(bool loggedIn) {
    const std::string path = engine::AppPaths::DataFile(kFileName);
    const std::string fresh = path + ".new";
    {
        // The block closes the stream before the rename, and the flush brings a failed write to
        // light while the old file is still untouched.
        std::ofstream file(fresh, std::ios::trunc);
        file << nlohmann::json{{kLoggedInKey, loggedIn}}.dump() << '\n';
        file.flush();
        if (!file) {
            engine::Log::Warning("Social: cannot write " + fresh + "; the login is not kept for the next run");
            return;
        }
    }
    if (std::rename(fresh.c_str(), path.c_str()) != 0)
        engine::Log::Warning("Social: cannot replace " + path + "; the login is not kept for the next run");
}

}  // namespace sdk
