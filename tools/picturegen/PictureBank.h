#pragma once

#include <string>
#include <vector>

#include "tools/picturegen/Canvas.h"

namespace picturegen {

// The pictures the game needs that nobody ships: the currency icons, the lock of a closed mode,
// the settings gear, the players' avatars (and the default one), the social network's profile
// photo and rifle silhouettes, each under its content name; the rivals' further avatars come
// from RivalAvatars, the wheels' from WheelPictures, the screens' marks from InterfacePictures
// and the desktop icon's sizes from AppIcons.
class PictureBank {
public:
    struct Named {
        std::string name;
        Canvas canvas;
    };
    static std::vector<Named> All();

private:
    static Canvas Coin();
    static Canvas Diamond();
    static Canvas Lock();
    static Canvas Gear();
    static Canvas Avatar(Colour background, Colour shirt, Colour skin);
    static Canvas SocialPhoto();
    static Canvas Rifle(bool longBarrel);
};

}  // namespace picturegen
