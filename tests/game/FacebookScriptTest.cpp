/*
 * Runs FacebookScript in the main menu against a social SDK whose answers are set by a JSON file
 * and arrive 0.1 s after each request. A test first writes the settings and, if needed, a stored
 * login, then loads the menu, because initialisation starts with the scene. Initialisation is
 * answered at about 0.1 s and the name and picture requests that follow at about 0.2 s, so waits
 * of 0.15 s stop between the two stages. The last part checks the picture crop alone, on generated
 * pixels.
 */
#include "game/services/FacebookScript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/data/UserInfo.h"
#include "sdk/social/Social.h"
#include "sdk/social/SocialLoginFile.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/Picture.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/Text.h"

namespace {

constexpr const char* kProfile = "Main Menu/Canvas/Profile";
constexpr const char* kSocial = "Main Menu/Social";  // the social login's own object

// The menu's profile page with the social SDK answering 0.1 s after each request.
class FacebookScriptTest : public GameWorldFixture {
protected:
    // The extra text is one or more JSON members without a leading comma, such as "cancelLogin":
    // true, and goes after the fixed ones. The stream is a temporary, so the file is closed and
    // complete when the statement ends.
    void Settings(const std::string& more) const {
        std::ofstream(data_.File("social.json"))
            << R"({"latency": 0.1, "appId": "a", "clientToken": "t", "firstName": "Alex", "picture": "social_photo")"
            << (more.empty() ? "" : ", " + more) << "}";
    }
    void LoggedInBefore() const { std::ofstream(data_.File(sdk::SocialLoginFile::kFileName)) << R"({"loggedIn": true})"; }

    void OpenProfile() {
        Load("Main Menu");
        At(kProfile).SetActive(true);
    }
    FacebookScript& Script() { return *At(kSocial).GetComponent<FacebookScript>(); }
    std::string Name() { return At(kProfile + std::string("/Name")).GetComponent<uifw::Text>()->text; }
    const uifw::Picture* Picture() { return At(kProfile + std::string("/Avatar")).GetComponent<uifw::Image>()->picture.Get(); }
    // Turns seconds into frames at 60 per second, rounding to the nearest: 0.15 s is 9 frames and
    // 0.05 s is 3. Without the added half, a product just under 9 would be cut to 8.
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(FacebookScriptTest, StartingLoggedInShowsTheDefaultsFirstThenTheFirstNameAndPicture) {
    Settings("");
    LoggedInBefore();
    OpenProfile();
    EXPECT_EQ(Name(), PlayerInfo::UserInfo::GetUserName());
    ASSERT_TRUE(Picture());
    EXPECT_EQ(Picture()->name(), "avatar_default");
    Wait(0.15);  // initialised
    EXPECT_TRUE(traces_.Contains("log", "FB is Login"));
    // Being logged in is not enough to change the page: the name request has only just gone out,
    // so the default must still be there.
    EXPECT_NE(Name(), "Alex");
    Wait(0.15);  // both requests answered
    EXPECT_EQ(Name(), "Alex");
    EXPECT_TRUE(traces_.Contains("log", "[info] Social"));  // the object's name
    EXPECT_TRUE(traces_.Contains("log", "profile pic"));
    ASSERT_TRUE(Picture());
    // The stored picture is cut to at most 128 pixels a side before it is shown, as
    // ProfileSquareTest checks pixel by pixel.
    EXPECT_EQ(Picture()->width(), 128);
    EXPECT_EQ(Picture()->height(), 128);
}

TEST_F(FacebookScriptTest, ACancelledLoginKeepsTheDefaultsAndIsStillReported) {
    Settings(R"("cancelLogin": true)");
    OpenProfile();
    Wait(0.15);
    EXPECT_TRUE(traces_.Contains("log", "FB is not loggedin"));
    const std::string defaultName = Name();
    Script().FBLogin();
    EXPECT_TRUE(traces_.Contains("event", "FBLogin FBLogin="));
    // Three frames are less than the 0.1 s latency, so the login is still unanswered. The answer
    // arrives although timeScale is 0, which means that the latency does not run on scaled game
    // time.
    Wait(0.05);
    EXPECT_EQ(engine::Time::timeScale(), 0);  // the SDK's screen is up
    Wait(0.15);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(traces_.Contains("log", "FB not login"));
    EXPECT_EQ(Name(), defaultName);
    ASSERT_TRUE(Picture());
    EXPECT_EQ(Picture()->name(), "avatar_default");
}

TEST_F(FacebookScriptTest, ALoginThatGoesThroughShowsTheProfile) {
    Settings("");
    OpenProfile();
    Wait(0.15);
    Script().FBLogin();
    Wait(0.15);
    EXPECT_TRUE(traces_.Contains("log", "FB isLogin"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The login's answer only starts the name and picture requests, so a second wait is needed
    // before the first name appears.
    Wait(0.15);
    EXPECT_EQ(Name(), "Alex");
}

TEST_F(FacebookScriptTest, ALoginErrorIsLoggedAndTheDefaultsStay) {
    Settings(R"("loginError": "the network is down")");
    OpenProfile();
    Wait(0.15);
    const std::string defaultName = Name();
    Script().FBLogin();
    Wait(0.15);
    EXPECT_TRUE(traces_.Contains("log", "[error] the network is down"));
    // An error and a cancelled login are told apart: the error's own text is logged and the cancel
    // message must not appear as well.
    EXPECT_FALSE(traces_.Contains("log", "FB not login"));
    EXPECT_EQ(Name(), defaultName);
}

TEST_F(FacebookScriptTest, AnAnswerWithoutAFirstNameEmptiesTheName) {
    // This repeats a key that Settings has already written with "Alex". The later value is the one
    // that counts, and the empty answer replaces the default name instead of leaving it.
    Settings(R"("firstName": "")");
    LoggedInBefore();
    OpenProfile();
    Wait(0.3);
    EXPECT_EQ(Name(), "");
}

TEST_F(FacebookScriptTest, AnswersThatArriveAfterThePageIsGoneAreDropped) {
    Settings("");
    LoggedInBefore();
    OpenProfile();
    Wait(0.15);  // the requests are out
    // Destroys the object that carries the script while both requests are pending. The wait that
    // follows goes past their due time, so an answer still delivered to the script would leave its
    // log entry.
    engine::DestroyImmediate(&At(kSocial));
    Wait(0.15);
    EXPECT_FALSE(traces_.Contains("log", "profile pic"));
}

TEST_F(FacebookScriptTest, APageGoneUnderTheLoginScreenStillLeavesTheGameRunning) {
    Settings("");
    OpenProfile();
    Wait(0.15);
    Script().FBLogin();
    Wait(0.05);
    ASSERT_EQ(engine::Time::timeScale(), 0);
    // The script goes while the login screen holds timeScale at 0. Time has to run again once the
    // login is answered, even though no script is left to receive that answer, or the game would
    // stay frozen.
    engine::DestroyImmediate(&At(kSocial));
    Wait(0.15);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(FacebookScriptTest, ALogoutShowsTheDefaultsAgainAndIsNotKeptForTheNextRun) {
    Settings("");
    LoggedInBefore();
    OpenProfile();
    Wait(0.3);
    ASSERT_EQ(Name(), "Alex");
    Script().FBLogout();
    // No frame runs between the logout and these checks, so the session, the page and the stored
    // login must all be reset within the call.
    EXPECT_FALSE(sdk::Social::IsLoggedIn());
    EXPECT_EQ(Name(), PlayerInfo::UserInfo::GetUserName());
    ASSERT_TRUE(Picture());
    EXPECT_EQ(Picture()->name(), "avatar_default");
    EXPECT_FALSE(sdk::SocialLoginFile::Read());
}

TEST_F(FacebookScriptTest, AnAnswerOfASessionEndedSinceIsPassedOver) {
    Settings("");
    LoggedInBefore();
    OpenProfile();
    Wait(0.15);  // the requests are out
    Script().FBLogout();
    // Waits past the moment the old session's answers are due. Unlike the destroyed page above,
    // the script is still alive here, so it has to tell by the ended session that they no longer
    // apply.
    Wait(0.15);
    EXPECT_NE(Name(), "Alex");
    EXPECT_EQ(Picture()->name(), "avatar_default");
}

// The profile page need not be open: the login runs from the menu's start, so the name is the
// first name before the page is ever shown.
TEST_F(FacebookScriptTest, TheLoginIsShownWithoutThePageHavingBeenOpened) {
    Settings("");
    LoggedInBefore();
    Load("Main Menu");
    Wait(0.3);
    EXPECT_FALSE(At(kProfile).activeSelf());
    EXPECT_EQ(Name(), "Alex");
}

TEST_F(FacebookScriptTest, WithoutItsElementsOrARivalInfoItSaysWhatIsMissingAndStillStarts) {
    Settings("");
    // No menu is loaded and no handle is set. The three log entries are expected straight after
    // AddComponent, before a frame has run, and initialisation must still finish afterwards.
    engine::GameObject::Create("Bare Profile")->AddComponent<FacebookScript>();
    EXPECT_TRUE(traces_.Contains("log", "FacebookScript on \"Bare Profile\": FB_userName is not set"));
    EXPECT_TRUE(traces_.Contains("log", "FacebookScript on \"Bare Profile\": FB_userPic is not set"));
    EXPECT_TRUE(traces_.Contains("log", "FacebookScript: no RivalInfo is loaded"));
    Wait(0.15);
    EXPECT_TRUE(traces_.Contains("log", "FB is not loggedin"));
}

// A picture whose pixels say where they are: red is the column, green the row counted from the
// bottom, both modulo 256.
uifw::Picture Gradient(int width, int height) {
    std::vector<std::uint8_t> rgba;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            // Rows are stored from the top down, so row 0 of a picture 160 high gets green 159 and
            // the last row gets 0.
            const int fromBottom = height - 1 - row;
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(fromBottom), 0, 255});
        }
    return uifw::Picture("photo", width, height, std::move(rgba));
}

// The source size, then the expected result. Each side is limited to 128 on its own and is never
// enlarged: 200x100 gives 128x100, and 96x96 stays as it is.
struct SquareCase {
    int width, height;
    int squareWidth, squareHeight;
};
void PrintTo(const SquareCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

class ProfileSquareTest : public ::testing::TestWithParam<SquareCase> {};

TEST_P(ProfileSquareTest, TakesTheBottomLeftCornerUpTo128Pixels) {
    const SquareCase& c = GetParam();
    const auto square = FacebookScript::ProfileSquare(Gradient(c.width, c.height));
    ASSERT_EQ(square->width(), c.squareWidth);
    ASSERT_EQ(square->height(), c.squareHeight);
    // A new name shows that the result is a picture of its own, even when the source already fits,
    // as 128x128 does.
    EXPECT_NE(square->name(), "photo");
    for (int row = 0; row < c.squareHeight; ++row)
        for (int x = 0; x < c.squareWidth; ++x) {
            // Four bytes per pixel, row by row, so red is at this offset and green is one byte
            // further on.
            const std::size_t at = (static_cast<std::size_t>(row) * c.squareWidth + x) * 4;
            ASSERT_EQ(square->rgba()[at], x) << row << "," << x;
            // The green value proves which end was kept. For a source 160 high, the square's top
            // row must read 127; a cut from the top would read 159. Expected values stay below
            // 128, so the gradient's wrap at 256 cannot hide an error.
            ASSERT_EQ(square->rgba()[at + 1], c.squareHeight - 1 - row) << row << "," << x;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProfileSquareTest,
                         ::testing::Values(SquareCase{160, 160, 128, 128}, SquareCase{128, 128, 128, 128},
                                           SquareCase{200, 100, 128, 100}, SquareCase{96, 96, 96, 96}));

}  // namespace
