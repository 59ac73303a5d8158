#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class HttpMethod { GET, POST, DELETE };

struct LoginResult {
    std::string error;  // empty when the login went through or was cancelled
    bool cancelled = false;
};

// A picture as the network sends it: its name and its PNG file's bytes, for the game to decode.
struct GraphTexture {
    std::string name;
    std::string png;
};

struct GraphResult {
    std::string error;                                   // empty on an answer
    std::map<std::string, std::string> resultDictionary;  // the fields asked for
    std::optional<GraphTexture> texture;                  // a picture request's answer
};

// Stand-in for the social network's SDK, configured by social.json: "latency" (seconds until an
// answer), "firstName" (the user's; an empty one is left out of the answer), "picture" (a content
// picture, the user's profile photo), "loginError" and "graphError" (when not empty, every login or
// graph request fails with that text), "cancelLogin" (the user cancels the login screen), and the
// app's "appId" and "clientToken", which are never logged. A login is kept in the data directory
// (social-login.json), so the user stays logged in across runs. Every handler runs on the SDK's
// own thread.
class Social {
public:
    using InitHandler = std::function<void()>;
    using VisibilityHandler = std::function<void(bool isGameShown)>;  // the SDK's screens hide the game
    using LoginHandler = std::function<void(const LoginResult&)>;
    using GraphHandler = std::function<void(const GraphResult&)>;

    // Start-up: reads the settings and the kept login; `onInitComplete` runs after the latency.
    // `onVisibilityChange` hears the login screen open (false) and close (true).
    static void Init(InitHandler onInitComplete, VisibilityHandler onVisibilityChange);
    static bool IsInitialized();
    static bool IsLoggedIn();

    // Login: the SDK's login screen opens at once and answers after the latency. Fails before
    // Init or without permissions.
    static void LogInWithReadPermissions(std::vector<std::string> permissions, LoginHandler done);
    // Ends the session at once, and the kept login with it.
    static void LogOut();

    // Graph requests, answered for a logged-in user after the latency: GET "/me?fields=first_name"
    // gives {"first_name": ...}, GET "/me/picture?type=square&height=128&width=128" the profile
    // photo; anything else an error.
    static void API(std::string query, HttpMethod method, GraphHandler done);

    // The user of the next logins: cancels them (true) or not, whatever the settings say.
    static void SetUserCancels(bool cancels);
    static bool UserCancels();

    // "Social.cancel" (settable) and "Social.loggedIn" for scripts.
    static void RegisterInspectables();

    static constexpr const char* kFirstNameQuery = "/me?fields=first_name";
    static constexpr const char* kPictureQuery = "/me/picture?type=square&height=128&width=128";
};

}  // namespace sdk
