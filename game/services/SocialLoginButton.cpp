/*
 * Keeps no login state of its own: the press and the label both ask the SDK, so the label also
 * follows a login made elsewhere.
 */
#include "game/services/SocialLoginButton.h"

#include "game/services/FacebookScript.h"
#include "sdk/social/Social.h"

void SocialLoginButton::Press() {
    FacebookScript* script = social.Get();
    if (!script) return;
    if (sdk::Social::IsLoggedIn())
        script->FBLogout();
    else
        script->FBLogin();
}

void SocialLoginButton::Update() {
    uifw::Text* shown = label.Get();
    const char* words = sdk::Social::IsLoggedIn() ? kLogOut : kLogIn;
    if (shown && shown->text != words) shown->text = words;
}
