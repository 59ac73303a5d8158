#pragma once

#include <vector>

#include "tools/picturegen/PictureBank.h"

namespace picturegen {

// The fortune wheels' pictures: the disc of eight sectors (sector i centred i x 45 degrees
// clockwise from the top, where the pointer stands), its hub and pointer, and an icon for every
// prize kind that the currency icons do not cover.
class WheelPictures {
public:
    static std::vector<PictureBank::Named> All();

private:
    static Canvas Disc();
    static Canvas Hub();
    static Canvas Pointer();
    static Canvas RiflePrize(Colour badge, float barrel, bool longScope);
    static Canvas ScopePrize(Colour badge, float length);
    static Canvas Blank();
};

}  // namespace picturegen
