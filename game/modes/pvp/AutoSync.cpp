/*
 * Copies one name or picture, chosen by infoSource, onto the element's own text or image when it
 * is enabled. OnEnable picks the source and ShowText or ShowPicture writes it; an element lacking
 * the matching component is left unchanged.
 */
#include "game/modes/pvp/AutoSync.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "game/modes/pvp/RivalInfo.h"
#include "game/data/UserInfo.h"
#include "game/services/FacebookScript.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/Text.h"
#include "uifw/text/Translations.h"

namespace PlayerInfo {

void AutoSync::OnEnable() {
    const RivalInfo* rival = RivalInfo::Instance.Get();
    if (!rival) return;
    const FacebookScript* social = engine::FindObjectOfType<FacebookScript>();
    switch (infoSource) {
        case Item::PlayerName:
            // The fallback is for a missing login object or label. A label that exists is copied
            // as it stands, even if its text is empty.
            if (const uifw::Text* name = social ? social->FB_userName.Get() : nullptr) ShowText(name->text);
            else ShowText(UserInfo::GetUserName());
            return;
        case Item::PlayerAvatar:
            if (const uifw::Image* picture = social ? social->FB_userPic.Get() : nullptr) ShowPicture(picture->picture);
            else ShowPicture(rival->defaultAvatar);
            return;
        case Item::RivalName:
            ShowText(rival->RivalName());
            return;
        case Item::RivalAvatar:
            ShowPicture(rival->RivalAvatar());
            return;
    }
    // Every known item has returned by now, so this is reached only when infoSource holds a number
    // outside the enum, such as 7.
    engine::Log::Error("AutoSync on \"" + gameObject().name() + "\": infoSource " +
                       std::to_string(static_cast<int>(infoSource)) + " is not an item it shows");
}

void AutoSync::ShowText(const std::string& text) {
    // A person's name is shown as is and not looked up as a phrase to translate.
    if (uifw::Text* shown = gameObject().GetComponent<uifw::Text>()) uifw::Translations::SayAsIs(*shown, text);
}

void AutoSync::ShowPicture(const uifw::PictureRef& picture) {
    if (uifw::Image* shown = gameObject().GetComponent<uifw::Image>()) shown->picture = picture;
}

}  // namespace PlayerInfo
