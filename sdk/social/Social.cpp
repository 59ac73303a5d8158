#include "sdk/social/Social.h"

#include <mutex>
#include <optional>
#include <utility>

#include "engine/content/ContentLibrary.h"
#include "engine/inspect/Inspector.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "sdk/core/ServiceSettings.h"
#include "sdk/core/ServiceThread.h"
#include "sdk/social/SocialLoginFile.h"

namespace sdk {
namespace {

constexpr const char* kSocialSettingsFile = "social.json";
constexpr double kSocialDefaultLatencySeconds = 0.5;

struct Settings {
    double latency = kSocialDefaultLatencySeconds;
    std::string firstName;
    std::string picture;
    std::string loginError;
    std::string graphError;
    bool cancelLogin = false;
};

// Shared between the game's calls and the SDK's thread.
struct SocialState {
    std::mutex mutex;
    bool initialized = false;
    bool loggedIn = false;
    std::optional<bool> userCancels;  // set by a script or test over the settings' "cancelLogin"
    Settings settings;
    Social::VisibilityHandler visibility;
};

SocialState& SharedSocial() {
    static SocialState state;
    return state;
}

// Made on first use, which starts the thread and gives the service its index among the others.
ServiceThread& SdkThread() {
    static ServiceThread thread("social");
    return thread;
}

void ResetSocialState() {
    SocialState& state = SharedSocial();
    const std::lock_guard lock(state.mutex);
    state.initialized = false;
    state.loggedIn = false;
    state.userCancels.reset();
    state.settings = {};
    state.visibility = nullptr;
}

const engine::RunState::Registration socialRunState("sdk::Social", &ResetSocialState);

// The app's identifiers are checked for presence only: their values never reach the log.
Settings ReadSettings() {
    const ServiceSettings file = ServiceSettings::Load(kSocialSettingsFile);
    if (file.Text("appId", "").empty()) engine::Log::Warning("Social: the settings give no \"appId\"");
    if (file.Text("clientToken", "").empty()) engine::Log::Warning("Social: the settings give no \"clientToken\"");
    return Settings{
        .latency = file.Latency(kSocialDefaultLatencySeconds),
        .firstName = file.Text("firstName", ""),
        .picture = file.Text("picture", ""),
        .loginError = file.Text("loginError", ""),
        .graphError = file.Text("graphError", ""),
        .cancelLogin = file.Flag("cancelLogin", false),
    };
}

Settings CurrentSettings() {
    SocialState& state = SharedSocial();
    const std::lock_guard lock(state.mutex);
    return state.settings;
}

GraphResult GraphFailure(std::string error) {
    GraphResult result;
    result.error = std::move(error);
    return result;
}

LoginResult LoginFailure(std::string error) {
    LoginResult result;
    result.error = std::move(error);
    return result;
}

GraphResult PictureAnswer(const std::string& picture) {
    if (picture.empty()) return GraphFailure("the user has no profile picture");
    const std::string file = "pictures/" + picture + ".png";
    std::string error;
    const auto bytes = engine::ContentLibrary::ReadContentFile(file, error);
    if (!bytes) {
        engine::Log::Warning("settings " + std::string(kSocialSettingsFile) + ": the profile picture " + file + " cannot be read (" +
                             error + ")");
        return GraphFailure("the profile picture cannot be read");
    }
    GraphResult result;
    result.texture = GraphTexture{picture, *bytes};
    return result;
}

const char* MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::GET: return "GET";
        case HttpMethod::POST: return "POST";
        case HttpMethod::DELETE: return "DELETE";
    }
    return "?";
}

// Looks at the login when the latency is over, not when the request was made: a request sent right
// after Init is due together with Init's job, which was queued first, so a kept login already
// counts. The order of the checks shows in the error: a missing login hides "graphError", and
// "graphError" hides an unknown query.
GraphResult Answer(const std::string& query, HttpMethod method, const Settings& settings) {
    if (!Social::IsLoggedIn()) return GraphFailure("no user is logged in");
    if (!settings.graphError.empty()) return GraphFailure(settings.graphError);
    if (method == HttpMethod::GET && query == Social::kFirstNameQuery) {
        GraphResult result;
        if (!settings.firstName.empty()) result.resultDictionary["first_name"] = settings.firstName;
        return result;
    }
    if (method == HttpMethod::GET && query == Social::kPictureQuery) return PictureAnswer(settings.picture);
    return GraphFailure(std::string("unsupported graph request: ") + MethodName(method) + " " + query);
}

// An error wins over a cancel, so a result never carries both.
LoginResult LoginOutcome(const Settings& settings, bool cancels) {
    if (!settings.loginError.empty()) return LoginFailure(settings.loginError);
    LoginResult result;
    result.cancelled = cancels;
    return result;
}

// Even a refusal goes through the queue: the handler runs on the SDK's thread, never inside the
// caller's own call.
void AnswerLogin(LoginResult result, Social::LoginHandler done) {
    SdkThread().Schedule(0, [result = std::move(result), done = std::move(done)] {
        if (done) done(result);
    });
}

}  // namespace

void Social::Init(InitHandler onInitComplete, VisibilityHandler onVisibilityChange) {
    Settings settings = ReadSettings();
    const double latency = settings.latency;
    const bool kept = SocialLoginFile::Read();
    {
        SocialState& state = SharedSocial();
        const std::lock_guard lock(state.mutex);
        state.settings = std::move(settings);
        state.visibility = std::move(onVisibilityChange);
        state.loggedIn = kept;
    }
    SdkThread().Schedule(latency, [done = std::move(onInitComplete)] {
        {
            SocialState& state = SharedSocial();
            const std::lock_guard lock(state.mutex);
            state.initialized = true;
        }
        if (done) done();
    });
}

bool Social::IsInitialized() {
    SocialState& state = SharedSocial();
    const std::lock_guard lock(state.mutex);
    return state.initialized;
}

bool Social::IsLoggedIn() {
    SocialState& state = SharedSocial();
    const std::lock_guard lock(state.mutex);
    return state.initialized && state.loggedIn;
}

void Social::LogInWithReadPermissions(std::vector<std::string> permissions, LoginHandler done) {
    SocialState& state = SharedSocial();
    std::unique_lock lock(state.mutex);
    if (!state.initialized) {
        lock.unlock();
        return AnswerLogin(LoginFailure("the SDK is not initialised"), std::move(done));
    }
    if (permissions.empty()) {
        lock.unlock();
        return AnswerLogin(LoginFailure("no permissions asked for"), std::move(done));
    }
    const Settings settings = state.settings;
    const bool cancels = state.userCancels.value_or(settings.cancelLogin);
    const VisibilityHandler visibility = state.visibility;
    lock.unlock();

    SdkThread().Schedule(0, [visibility] {
        if (visibility) visibility(false);
    });
    SdkThread().Schedule(settings.latency, [settings, cancels, visibility, done = std::move(done)] {
        const LoginResult result = LoginOutcome(settings, cancels);
        if (result.error.empty() && !result.cancelled) {
            {
                SocialState& shared = SharedSocial();
                const std::lock_guard sharedLock(shared.mutex);
                shared.loggedIn = true;
            }
            SocialLoginFile::Write(true);
        }
        if (visibility) visibility(true);
        if (done) done(result);
    });
}

void Social::LogOut() {
    {
        SocialState& state = SharedSocial();
        const std::lock_guard lock(state.mutex);
        state.loggedIn = false;
    }
    SocialLoginFile::Write(false);
}

void Social::API(std::string query, HttpMethod method, GraphHandler done) {
    // Copied at the call, so a request keeps its settings even if Init replaces them before it is
    // due.
    const Settings settings = CurrentSettings();
    SdkThread().Schedule(settings.latency, [query = std::move(query), method, settings, done = std::move(done)] {
        const GraphResult result = Answer(query, method, settings);
        if (done) done(result);
    });
}

void Social::SetUserCancels(bool cancels) {
    SocialState& state = SharedSocial();
    const std::lock_guard lock(state.mutex);
    state.userCancels = cancels;
}

bool Social::UserCancels() {
    SocialState& state = SharedSocial();
    const std::lock_guard lock(state.mutex);
    return state.userCancels.value_or(state.settings.cancelLogin);
}

void Social::RegisterInspectables() {
    engine::Inspector::Register(
        "Social.cancel", [](engine::Inspector::Indices) { return std::optional<engine::InspectValue>(UserCancels()); },
        [](engine::Inspector::Indices, const engine::InspectValue& value) -> std::string {
            // The setter answers with an error text, or an empty one when the value was taken.
            const auto cancels = engine::InspectAsBool(value);
            if (!cancels) return "Social.cancel takes true or false";
            SetUserCancels(*cancels);
            return {};
        });
    engine::Inspector::Register("Social.loggedIn",
                                [](engine::Inspector::Indices) { return std::optional<engine::InspectValue>(IsLoggedIn()); });
}

}  // namespace sdk
