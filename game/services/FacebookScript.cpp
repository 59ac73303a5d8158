#include "game/services/FacebookScript.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"
#include "game/modes/pvp/RivalInfo.h"
#include "game/data/UserInfo.h"
#include "game/services/Tracking.h"
#include "sdk/core/HandOver.h"
#include "sdk/core/ServicePump.h"
#include "uifw/text/Translations.h"

namespace {

constexpr const char* kReadPermission = "public_profile";
constexpr const char* kFirstNameKey = "first_name";
constexpr std::size_t kBytesPerPixel = 4;

// An SDK handler that hands its call over to the main thread, where it reaches the component
// if it still lives.
template <class... Args>
std::function<void(Args...)> HandedOver(engine::Handle<FacebookScript> self, void (FacebookScript::*handler)(Args...)) {
    return [self, handler](Args... args) {
        sdk::HandOver::Post([self, handler, ... values = std::decay_t<Args>(args)] {
            if (FacebookScript* script = self.Get()) (script->*handler)(values...);
        });
    };
}

}  // namespace

void FacebookScript::Awake() {
    ShowDefaults();
    sdk::ServicePump::EnsureRunning();
    const engine::Handle<FacebookScript> self(this);
    // The game must come back from under the SDK's screens even if this page went meanwhile.
    sdk::Social::Init(HandedOver(self, &FacebookScript::InitCallBack),
                      [](bool isGameShown) { sdk::HandOver::Post([isGameShown] { OnHideUnity(isGameShown); }); });
}

// A picture of ours must not be left on an image that outlives us.
void FacebookScript::OnDestroy() {
    if (uifw::Image* picture = FB_userPic.Get(); picture && profilePicture_ && picture->picture.Get() == profilePicture_.get())
        picture->picture = {};
}

void FacebookScript::ShowDefaults() {
    if (uifw::Text* name = FB_userName.Get()) uifw::Translations::SayAsIs(*name, PlayerInfo::UserInfo::GetUserName());
    else engine::Log::Warning("FacebookScript on \"" + gameObject().name() + "\": FB_userName is not set");
    const PlayerInfo::RivalInfo* rival = PlayerInfo::RivalInfo::Instance.Get();
    if (!rival) engine::Log::Warning("FacebookScript: no RivalInfo is loaded; the default avatar is not shown");
    if (uifw::Image* picture = FB_userPic.Get(); picture && rival) picture->picture = rival->defaultAvatar;
    else if (!picture) engine::Log::Warning("FacebookScript on \"" + gameObject().name() + "\": FB_userPic is not set");
}

void FacebookScript::FBLogin() {
    sdk::Social::LogInWithReadPermissions({kReadPermission}, HandedOver(engine::Handle<FacebookScript>(this), &FacebookScript::AuthCallBack));
    Tracking::Tracking::Track("FBLogin", "");
}

void FacebookScript::FBLogout() {
    sdk::Social::LogOut();
    engine::Log::Info("FB logged out");
    ShowDefaults();
}

void FacebookScript::InitCallBack() {
    const bool loggedIn = sdk::Social::IsLoggedIn();
    engine::Log::Info(loggedIn ? "FB is Login" : "FB is not loggedin");
    if (loggedIn) FetchProfile();
}

// The SDK's screens cover the game while they are up: the game pauses under them.
void FacebookScript::OnHideUnity(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void FacebookScript::AuthCallBack(const sdk::LoginResult& result) {
    if (!result.error.empty()) {
        engine::Log::Error(result.error);
        return;
    }
    const bool loggedIn = sdk::Social::IsLoggedIn();
    engine::Log::Info(loggedIn ? "FB isLogin" : "FB not login");
    if (loggedIn) FetchProfile();
}

void FacebookScript::FetchProfile() {
    const engine::Handle<FacebookScript> self(this);
    sdk::Social::API(sdk::Social::kFirstNameQuery, sdk::HttpMethod::GET, HandedOver(self, &FacebookScript::DisplayUsername));
    sdk::Social::API(sdk::Social::kPictureQuery, sdk::HttpMethod::GET, HandedOver(self, &FacebookScript::DisplayProfilePic));
}

void FacebookScript::DisplayUsername(const sdk::GraphResult& result) {
    if (!sdk::Social::IsLoggedIn()) return;  // the answer of a session that has ended since
    if (!result.error.empty()) {
        engine::Log::Error(result.error);
        return;
    }
    const auto firstName = result.resultDictionary.find(kFirstNameKey);
    if (uifw::Text* name = FB_userName.Get())
        uifw::Translations::SayAsIs(*name, firstName == result.resultDictionary.end() ? std::string() : firstName->second);
    engine::Log::Info(gameObject().name());
}

void FacebookScript::DisplayProfilePic(const sdk::GraphResult& result) {
    if (!result.texture || !sdk::Social::IsLoggedIn()) return;
    std::string error;
    const std::unique_ptr<uifw::Picture> texture = uifw::Picture::Decode(result.texture->name, result.texture->png, error);
    if (!texture) {
        engine::Log::Warning("FacebookScript: the profile picture cannot be decoded (" + error + ")");
        return;
    }
    engine::Log::Info("profile pic");
    profilePicture_ = ProfileSquare(*texture);
    if (uifw::Image* picture = FB_userPic.Get()) picture->picture = uifw::PictureRef(profilePicture_.get());
}

// Pictures keep their top row first, so the bottom-left square is the last rows' first columns.
// A picture smaller than the square is not cut past its edges.
std::unique_ptr<uifw::Picture> FacebookScript::ProfileSquare(const uifw::Picture& texture) {
    const int width = std::min(kProfileSide, texture.width());
    const int height = std::min(kProfileSide, texture.height());
    const std::size_t sourceRow = static_cast<std::size_t>(texture.width()) * kBytesPerPixel;
    const std::size_t row = static_cast<std::size_t>(width) * kBytesPerPixel;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(row * static_cast<std::size_t>(height));
    for (int y = texture.height() - height; y < texture.height(); ++y) {
        const auto start = texture.rgba().begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * sourceRow);
        rgba.insert(rgba.end(), start, start + static_cast<std::ptrdiff_t>(row));
    }
    // The window keeps one texture per picture name: the square is named apart from its source.
    return std::make_unique<uifw::Picture>(texture.name() + " (profile square)", width, height, std::move(rgba));
}
