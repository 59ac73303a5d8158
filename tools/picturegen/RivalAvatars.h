#pragma once

#include <vector>

#include "tools/picturegen/PictureBank.h"

namespace picturegen {

// The duel rivals' avatars beyond the four plain ones: faces with hair, beards, glasses, hoods
// and scarves, so that rivals drawn one after another look apart. Named avatar_5 onwards.
class RivalAvatars {
public:
    static std::vector<PictureBank::Named> All();

private:
    enum class Headwear { None, ShortHair, LongHair, Beanie, Hood, Helmet };
    struct Look {
        Colour background;
        Colour clothes;
        Colour skin;
        Colour hair;
        Headwear headwear;
        bool beard;
        bool glasses;
        bool scarf;
    };
    static Canvas Face(const Look& look);
};

}  // namespace picturegen
