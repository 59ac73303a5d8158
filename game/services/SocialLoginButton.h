#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Text.h"

class FacebookScript;

// The profile page's login button: "Log in" while no one is logged in, "Log out" once someone
// is; a press does what it says.
class SocialLoginButton : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SocialLoginButton";
    static void Describe(engine::FieldSet<SocialLoginButton>& fields) {
        fields.Field("social", &SocialLoginButton::social)
            .Field("label", &SocialLoginButton::label)
            .Method("Press", &SocialLoginButton::Press);
    }

    void Press();

    static constexpr const char* kLogIn = "Log in";
    static constexpr const char* kLogOut = "Log out";

    engine::Handle<FacebookScript> social;
    engine::Handle<uifw::Text> label;

protected:
    void Update() override;
};
