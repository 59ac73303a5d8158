#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "uifw/Picture.h"

namespace PlayerInfo {

// What an element with AutoSync shows.
enum class Item : int {
    PlayerName = 0,    // the social login's name label
    PlayerAvatar = 1,  // the social login's picture
    RivalName = 2,
    RivalAvatar = 3,
};

}  // namespace PlayerInfo

template <>
struct engine::EnumTraits<PlayerInfo::Item> {
    static constexpr std::array<std::string_view, 4> names{"PlayerName", "PlayerAvatar", "RivalName", "RivalAvatar"};
};

namespace PlayerInfo {

// On a text or image element: copies a name or picture of the player or the rival onto the
// element each time it is enabled. It does not follow later changes until enabled again, and
// does nothing while no RivalInfo is loaded. The player's name and picture come from the social
// login's labels; while that page has never been opened (its labels are not filled yet) the
// element shows the player's default name and the default avatar, as the page would.
class AutoSync : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AutoSync";
    static void Describe(engine::FieldSet<AutoSync>& fields) { fields.Field("infoSource", &AutoSync::infoSource); }

    Item infoSource = Item::PlayerName;

protected:
    void OnEnable() override;

private:
    void ShowText(const std::string& text);
    void ShowPicture(const uifw::PictureRef& picture);
};

}  // namespace PlayerInfo
