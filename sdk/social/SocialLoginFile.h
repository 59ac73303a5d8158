#pragma once

namespace sdk {

// Whether the social network's user is logged in, kept between runs in the data directory's
// social-login.json, as the real SDK keeps its session.
class SocialLoginFile {
public:
    // False when there is no file; a damaged one is named in the log and counts as logged out.
    static bool Read();
    // Replaces the file whole (a new file renamed over the old), so a crash leaves one or the
    // other; a failure, a staging name that is no regular file among them, is named in the log.
    static void Write(bool loggedIn);

    static constexpr const char* kFileName = "social-login.json";
};

}  // namespace sdk
