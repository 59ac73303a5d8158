/*
 * Answers with the player's name from the profile store, making up and storing one when there is
 * none. Nothing is cached here, so a name changed in the store shows at the next call.
 */
#include "game/data/UserInfo.h"

#include <cstddef>

#include "engine/inspect/Inspector.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/Random.h"

namespace PlayerInfo {
namespace {
constexpr const char* kNamePrefix = "Vuviro ";
// The first 8 hex digits of an identifier's standard form are its first 4 bytes.
constexpr std::size_t kNameBytes = 4;
}  // namespace

std::string UserInfo::GetUserName() {
    std::string name = engine::Prefs::GetString(kUserNameKey, "");
    // An empty stored name counts as none and is replaced.
    if (!name.empty()) return name;
    name = GeneratedName();
    engine::Prefs::SetString(kUserNameKey, name);
    return name;
}

std::string UserInfo::GeneratedName() {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    const auto uuid = engine::Random::Uuid();
    std::string name = kNamePrefix;
    for (std::size_t i = 0; i < kNameBytes; ++i) {
        // The high four bits come first, so the byte 0x3f is written as "3f", and four bytes give
        // eight digits.
        name.push_back(kHexDigits[uuid[i] >> 4]);
        name.push_back(kHexDigits[uuid[i] & 0xf]);
    }
    return name;
}

void UserInfo::RegisterInspectables() {
    engine::Inspector::Register("UserInfo.UserName", [](engine::Inspector::Indices) -> std::optional<engine::InspectValue> {
        return GetUserName();
    });
}

}  // namespace PlayerInfo
