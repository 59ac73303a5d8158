/*
 * Drives the social SDK through initialising, login and graph requests on a clock that the tests
 * move by hand. The fixture writes social.json, the SDK's handlers put what they hear into lists
 * under a mutex, and the test takes those lists after advancing the clock. Results are read
 * straight after Advance, so the tests count on due jobs having finished when it returns. Settings
 * have to be written before Init, and a login or request needs a further latency of 0.5 s before
 * its answer.
 */
#include "sdk/social/Social.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/inspect/Inspector.h"
#include "engine/system/FileWrite.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "sdk/core/ServiceThread.h"
#include "sdk/social/SocialLoginFile.h"
#include "support/engine/FileText.h"
#include "support/engine/WorldFixture.h"

namespace sdk {
namespace {

// A test below searches the log and the login file for these two texts, so neither may be part of
// anything the SDK writes for other reasons.
constexpr const char* kAppId = "app-4711-identifier";
constexpr const char* kClientToken = "client-token-0815";

// The social SDK with settings of the test's own in the data directory and the shipped pictures.
// What its handlers hear is noted, with whether any of them ran on the main thread.
class SocialTest : public WorldFixture {
protected:
    // Every test starts with valid settings; one that needs others calls Settings again before
    // Init, which replaces the whole file.
    SocialTest() { Settings(""); }
    ~SocialTest() override { engine::RunState::ResetAll(); }

    // The test's settings: a latency of 0.5 s, the app's identifiers, and `more` fields.
    void Settings(const std::string& more) const {
        // `more` goes in last, so it may repeat a field: `"picture": "avatar_1"` then stands after
        // "social_photo", and the cases rely on the later value winning. The stream is a
        // temporary, closed at the end of the statement, so the file is complete before the SDK
        // reads it.
        std::ofstream(data_.File("social.json")) << R"({"latency": 0.5, "appId": ")" << kAppId << R"(", "clientToken": ")"
                                                  << kClientToken << R"(", "firstName": "Alex", "picture": "social_photo")"
                                                  << (more.empty() ? "" : ", " + more) << "}";
    }

    void Init() {
        Social::Init([this] { Note("init"); }, [this](bool shown) { Note(shown ? "shown" : "hidden"); });
    }
    void InitAndWait() {
        Init();
        Advance(0.5);
    }
    // An error takes precedence over the cancelled flag, and a result with neither counts as a
    // login.
    void LogIn() {
        Social::LogInWithReadPermissions({"public_profile"}, [this](const LoginResult& result) {
            Note(result.error.empty() ? (result.cancelled ? "cancelled" : "login") : "login error: " + result.error);
        });
    }
    // Answers bypass Note, so HeardOnMainThread says nothing about the thread they came on.
    void Ask(const std::string& query, HttpMethod method = HttpMethod::GET) {
        Social::API(query, method, [this](const GraphResult& result) {
            const std::lock_guard lock(mutex_);
            graph_.push_back(result);
        });
    }
    // Relative to the clock's present time. Advance(0) moves nothing but still lets jobs that are
    // already due run.
    void Advance(double seconds) { ServiceClock::AdvanceTo(ServiceClock::Now() + seconds); }

    // Takes the list and leaves it empty, so each call returns what came since the last one. Tests
    // call it after InitAndWait to throw "init" away.
    std::vector<std::string> Heard() {
        const std::lock_guard lock(mutex_);
        return std::exchange(heard_, {});
    }
    std::vector<GraphResult> Answers() {
        const std::lock_guard lock(mutex_);
        return std::exchange(graph_, {});
    }
    bool HeardOnMainThread() {
        const std::lock_guard lock(mutex_);
        return onMainThread_;
    }


private:
    // Runs on whichever thread the SDK calls its handlers on, while the test's thread reads the
    // same list; hence the lock.
    void Note(std::string what) {
        const std::lock_guard lock(mutex_);
        heard_.push_back(std::move(what));
        if (std::this_thread::get_id() == mainThread_) onMainThread_ = true;
    }

    std::mutex mutex_;
    std::vector<std::string> heard_;
    std::vector<GraphResult> graph_;
    // Stays true once set, so one handler on the main thread is enough to fail a check made at the
    // end of a test.
    bool onMainThread_ = false;
    // Taken while the fixture is constructed, which GoogleTest does on the thread that runs the
    // test body.
    const std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(SocialTest, InitCompletesAfterTheLatencyOnTheSdkThread) {
    Init();
    // 0.45 s is short of the 0.5 s latency and the next 0.05 s lands right on it, so a job due at
    // exactly the clock's time must run.
    Advance(0.45);
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(Social::IsInitialized());
    Advance(0.05);
    EXPECT_EQ(Heard(), std::vector<std::string>{"init"});
    EXPECT_TRUE(Social::IsInitialized());
    EXPECT_FALSE(Social::IsLoggedIn());
    EXPECT_FALSE(HeardOnMainThread());
}

TEST_F(SocialTest, ALoginHidesTheGameAtOnceAndAnswersAfterTheLatency) {
    InitAndWait();
    Heard();
    LogIn();
    // The hide notice is due at once but still travels through the SDK's thread, so the clock has
    // to be advanced, if by nothing, before it is heard.
    Advance(0);
    EXPECT_EQ(Heard(), std::vector<std::string>{"hidden"});
    Advance(0.49);
    EXPECT_TRUE(Heard().empty());
    Advance(0.01);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"shown", "login"}));
    EXPECT_TRUE(Social::IsLoggedIn());
    EXPECT_FALSE(HeardOnMainThread());
}

struct LoginCase {
    const char* name;
    std::string settings;
    // Empty leaves the choice to the settings. That differs from false, which overrides a
    // "cancelLogin" of true.
    std::optional<bool> userCancels;  // as a script sets it
    const char* heard;
    bool loggedIn;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure; it
// must stay in the namespace of the struct.
void PrintTo(const LoginCase& c, std::ostream* out) { *out << c.name; }

class SocialLoginTest : public SocialTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(SocialLoginTest, TheUserAndTheSettingsDecideTheOutcome) {
    const LoginCase& c = GetParam();
    Settings(c.settings);
    // Set ahead of Init, so the script's choice has to survive initialising.
    if (c.userCancels) Social::SetUserCancels(*c.userCancels);
    InitAndWait();
    Heard();
    LogIn();
    Advance(0.5);
    // One advance covers the whole login: the game is hidden at once, then shown again before the
    // outcome is reported, whatever that outcome is.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"hidden", "shown", c.heard}));
    EXPECT_EQ(Social::IsLoggedIn(), c.loggedIn);
    InitAndWait();  // the next run of the game
    EXPECT_EQ(Social::IsLoggedIn(), c.loggedIn);
}

// The names become part of the test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, SocialLoginTest,
    ::testing::Values(LoginCase{"through", "", std::nullopt, "login", true},
                      LoginCase{"cancelled_in_the_settings", R"("cancelLogin": true)", std::nullopt, "cancelled", false},
                      LoginCase{"cancelled_by_the_script", "", true, "cancelled", false},
                      LoginCase{"the_script_overrides_the_settings", R"("cancelLogin": true)", false, "login", true},
                      LoginCase{"an_error", R"("loginError": "the network is down")", std::nullopt,
                                "login error: the network is down", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialTest, ALoginBeforeInitOrWithoutPermissionsFails) {
    // The refusal comes without the latency, as Advance(0) is enough to hear it. No "hidden" goes
    // with it: the handler for that is first handed over in Init.
    LogIn();
    Advance(0);
    EXPECT_EQ(Heard(), std::vector<std::string>{"login error: the SDK is not initialised"});
    InitAndWait();
    Heard();
    Social::LogInWithReadPermissions({}, [this](const LoginResult& result) { EXPECT_EQ(result.error, "no permissions asked for"); });
    Advance(0.5);
    EXPECT_FALSE(Social::IsLoggedIn());
}

TEST_F(SocialTest, TheLoginIsKeptAcrossAReopen) {
    InitAndWait();
    LogIn();
    Advance(0.5);
    ASSERT_TRUE(Social::IsLoggedIn());
    // The reset clears the state in memory but not the data directory, so the login found after
    // the second Init can come from nowhere but the file.
    engine::RunState::ResetAll();  // the game quits
    EXPECT_FALSE(Social::IsLoggedIn());
    InitAndWait();
    EXPECT_TRUE(Social::IsLoggedIn());
}

TEST_F(SocialTest, ADamagedLoginFileIsNamedAndCountsAsLoggedOut) {
    // The JSON breaks off before its value. It has to be in place before Init, during which the
    // login is loaded.
    std::ofstream(data_.File(SocialLoginFile::kFileName)) << "{\"loggedIn\": ";
    InitAndWait();
    EXPECT_FALSE(Social::IsLoggedIn());
    EXPECT_TRUE(traces_.Contains("log", std::string(SocialLoginFile::kFileName) + " is damaged; the user is logged out"));
}

TEST_F(SocialTest, AStagingNameThatIsNoRegularFileIsMovedAsideAndTheLoginKept) {
    // A FIFO with no reader would hold the login's write forever.
    const std::string staging = data_.File(std::string(SocialLoginFile::kFileName) + std::string(engine::kStagingSuffix));
    // The name must be the one the login's write stages under, or the write would never meet the
    // FIFO. If mkfifo fails the rest proves nothing, so the test stops here.
    ASSERT_EQ(::mkfifo(staging.c_str(), 0600), 0);
    InitAndWait();
    LogIn();
    Advance(0.5);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"init", "hidden", "shown", "login"}));
    EXPECT_TRUE(Social::IsLoggedIn());
    EXPECT_TRUE(traces_.Contains("log", staging + " is not a regular file; moved it to"));
    EXPECT_NE(FileText(data_.File(SocialLoginFile::kFileName)).find("true"), std::string::npos) << "the login is kept";
}

struct GraphCase {
    const char* name;
    std::string settings;
    std::string query;
    HttpMethod method;
    std::string error;  // empty for an answer
    std::map<std::string, std::string> fields;
    const char* picture;  // the content picture sent, or none
};
void PrintTo(const GraphCase& c, std::ostream* out) { *out << c.name; }

class SocialGraphTest : public SocialTest, public ::testing::WithParamInterface<GraphCase> {};

TEST_P(SocialGraphTest, AnswersTheTwoProfileRequestsAndRefusesTheRest) {
    const GraphCase& c = GetParam();
    Settings(c.settings);
    InitAndWait();
    LogIn();
    Advance(0.5);
    // Initialising ends at 0.5 s and the login at 1.0 s, so this request is due at 1.5 s: nothing
    // at 1.49, one answer a hundredth later.
    Ask(c.query, c.method);
    Advance(0.49);
    EXPECT_TRUE(Answers().empty());
    Advance(0.01);
    const std::vector<GraphResult> answers = Answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].error, c.error);
    EXPECT_EQ(answers[0].resultDictionary, c.fields);
    // A texture must be there exactly when the case names a picture. The assertion stops the test
    // before the dereferences below could meet an empty optional.
    ASSERT_EQ(answers[0].texture.has_value(), c.picture != nullptr);
    if (c.picture) {
        EXPECT_EQ(answers[0].texture->name, c.picture);
        std::string error;
        // The expected bytes are read from the content picture itself, so replacing that picture
        // needs no change here.
        const auto file = engine::ContentLibrary::ReadContentFile("pictures/" + std::string(c.picture) + ".png", error);
        ASSERT_TRUE(file) << error;
        EXPECT_EQ(answers[0].texture->png, *file);
    }
}

// An empty first name is a successful answer without fields, while an unreadable picture is an
// error. The method counts as well as the query: a known query sent by POST is refused.
INSTANTIATE_TEST_SUITE_P(
    Requests, SocialGraphTest,
    ::testing::Values(
        GraphCase{"first_name", "", Social::kFirstNameQuery, HttpMethod::GET, "", {{"first_name", "Alex"}}, nullptr},
        GraphCase{"no_first_name", R"("firstName": "")", Social::kFirstNameQuery, HttpMethod::GET, "", {}, nullptr},
        GraphCase{"picture", "", Social::kPictureQuery, HttpMethod::GET, "", {}, "social_photo"},
        GraphCase{"another_picture", R"("picture": "avatar_1")", Social::kPictureQuery, HttpMethod::GET, "", {},
                  "avatar_1"},
        GraphCase{"a_missing_picture", R"("picture": "nobody")", Social::kPictureQuery, HttpMethod::GET,
                  "the profile picture cannot be read", {}, nullptr},
        GraphCase{"unknown", "", "/me?fields=email", HttpMethod::GET,
                  "unsupported graph request: GET /me?fields=email", {}, nullptr},
        GraphCase{"posted", "", Social::kFirstNameQuery, HttpMethod::POST,
                  "unsupported graph request: POST /me?fields=first_name", {}, nullptr},
        GraphCase{"an_error", R"("graphError": "rate limited")", Social::kFirstNameQuery, HttpMethod::GET,
                  "rate limited", {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SocialTest, AMissingPictureIsNamedInTheLog) {
    Settings(R"("picture": "nobody")");
    InitAndWait();
    LogIn();
    Advance(0.5);
    Ask(Social::kPictureQuery);
    Advance(0.5);
    // The log names the file, whereas the error given to the caller in the case above leaves the
    // path out.
    EXPECT_TRUE(traces_.Contains("log", "the profile picture pictures/nobody.png cannot be read"));
}

TEST_F(SocialTest, AGraphRequestWithoutALoginFails) {
    InitAndWait();
    Ask(Social::kFirstNameQuery);
    Advance(0.5);
    const std::vector<GraphResult> answers = Answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].error, "no user is logged in");
}

TEST_F(SocialTest, TheAppsIdentifiersReachNeitherTheLogNorTheLoginFile) {
    InitAndWait();
    LogIn();
    Advance(0.5);
    Ask(Social::kFirstNameQuery);
    Ask(Social::kPictureQuery);
    Advance(0.5);
    ASSERT_EQ(Answers().size(), 2u);
    std::ostringstream kept;
    kept << std::ifstream(data_.File(SocialLoginFile::kFileName)).rdbuf();
    // Shows that the login file was written and read; against an empty text the searches below
    // would pass without testing anything.
    EXPECT_NE(kept.str(), "");
    for (const char* secret : {kAppId, kClientToken}) {
        EXPECT_FALSE(traces_.Contains("log", secret)) << secret;
        EXPECT_EQ(kept.str().find(secret), std::string::npos) << secret;
    }
    // Without them the log says which is missing, still without a value.
    std::ofstream(data_.File("social.json")) << R"({"latency": 0})";
    // The clock is not advanced after this, so both messages have to be logged during the Init
    // call itself.
    Init();
    EXPECT_TRUE(traces_.Contains("log", "Social: the settings give no \"appId\""));
    EXPECT_TRUE(traces_.Contains("log", "Social: the settings give no \"clientToken\""));
}

TEST_F(SocialTest, ScriptsSetTheUserCancellingAndReadTheLogin) {
    Social::RegisterInspectables();
    // Set returns an empty text on success and a message on refusal. The names exist once
    // RegisterInspectables has run.
    EXPECT_EQ(engine::Inspector::Set("Social.cancel", true), "");
    EXPECT_TRUE(Social::UserCancels());
    EXPECT_EQ(engine::Inspector::Set("Social.cancel", 3), "Social.cancel takes true or false");
    // The refused 3 has left the earlier true in place, and that is why the login below ends
    // cancelled and "Social.loggedIn" reads false.
    EXPECT_EQ(engine::Inspector::Get("Social.cancel").value, engine::InspectValue(true));
    InitAndWait();
    LogIn();
    Advance(0.5);
    EXPECT_EQ(engine::Inspector::Get("Social.loggedIn").value, engine::InspectValue(false));
    EXPECT_NE(engine::Inspector::Set("Social.loggedIn", true), "");  // read-only
}

}  // namespace
}  // namespace sdk
