#pragma once

#include <string>

namespace PlayerInfo {

// The player's own name, before any social login.
class UserInfo {
public:
    // "UserName" in the profile store; on first need a generated name is stored there, so the
    // player keeps it from then on.
    static std::string GetUserName();
    // "Vuviro " and the first 8 hex digits of a new random identifier, from the shared random
    // generator (seeded runs give the same names).
    static std::string GeneratedName();

    // "UserInfo.UserName", read-only (reading it gives a new player a name, as the profile does).
    static void RegisterInspectables();

    static constexpr const char* kUserNameKey = "UserName";
};

}  // namespace PlayerInfo
