#pragma once

#include <memory>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "sdk/social/Social.h"
#include "uifw/Picture.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/Text.h"

// The social login: shows the player's default name and avatar in the profile page's elements,
// starts the social SDK and, once the player is logged in, shows their first name and profile
// picture there. It is the source of the player's identity on every screen (AutoSync), so it
// lives on an object of the menu that stays active while a mode plays. The SDK answers on its
// own thread; every answer is handled on the main thread at the next frame.
class FacebookScript : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FacebookScript";
    static void Describe(engine::FieldSet<FacebookScript>& fields) {
        fields.Field("FB_userName", &FacebookScript::FB_userName)
            .Field("FB_userPic", &FacebookScript::FB_userPic)
            .Method("FBLogin", &FacebookScript::FBLogin)
            .Method("FBLogout", &FacebookScript::FBLogout);
    }

    // For the login button: asks for the "public_profile" permission and sends "FBLogin",
    // whatever the login's outcome.
    void FBLogin();
    // Ends the session: the default name and avatar show again.
    void FBLogout();

    // The square of a profile picture that is shown: its corner from (0, 0) up to 128 x 128
    // pixels, counted from the bottom left; a smaller picture is shown whole.
    static std::unique_ptr<uifw::Picture> ProfileSquare(const uifw::Picture& texture);
    static constexpr int kProfileSide = 128;

    engine::Handle<uifw::Text> FB_userName;
    engine::Handle<uifw::Image> FB_userPic;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The SDK's notifications, on the main thread
    void InitCallBack();
    static void OnHideUnity(bool isGameShown);
    void AuthCallBack(const sdk::LoginResult& result);
    void DisplayUsername(const sdk::GraphResult& result);
    void DisplayProfilePic(const sdk::GraphResult& result);

    void ShowDefaults();
    void FetchProfile();

    std::unique_ptr<uifw::Picture> profilePicture_;  // what FB_userPic shows after the picture answer
};
