/*
 * Paints a fixed table of faces, each row giving the colours, headwear and extras of one avatar.
 * All turns each row into a numbered name and a finished canvas, and Face draws one row as
 * overlapping shapes from back to front. Each face depends on its row alone.
 */
#include "tools/picturegen/RivalAvatars.h"

#include <string>

namespace picturegen {

namespace {
constexpr int kSide = 96;  // as the plain avatars
constexpr int kFirstNumber = 5;
}  // namespace

// Row order sets the names: the first row becomes avatar_5 and the eighth avatar_12, so a row
// inserted in the middle renames those after it.
std::vector<PictureBank::Named> RivalAvatars::All() {
    const Look looks[] = {
        {{60, 80, 120}, {30, 40, 60}, {225, 185, 150}, {60, 40, 25}, Headwear::ShortHair, true, false, false},
        {{120, 60, 110}, {70, 30, 65}, {190, 140, 105}, {20, 20, 20}, Headwear::LongHair, false, true, false},
        {{50, 110, 110}, {25, 60, 60}, {150, 100, 70}, {30, 25, 20}, Headwear::Beanie, false, false, true},
        {{90, 90, 60}, {55, 60, 35}, {235, 200, 165}, {180, 130, 60}, Headwear::Hood, false, false, false},
        {{140, 80, 40}, {70, 45, 25}, {205, 160, 120}, {90, 60, 30}, Headwear::Helmet, true, true, false},
        {{40, 60, 50}, {20, 35, 30}, {120, 80, 55}, {15, 10, 10}, Headwear::ShortHair, false, true, true},
        {{150, 130, 90}, {100, 80, 50}, {240, 210, 180}, {200, 170, 110}, Headwear::LongHair, false, false, true},
        {{80, 50, 70}, {45, 25, 40}, {175, 125, 90}, {120, 40, 30}, Headwear::None, true, false, false},
    };
    std::vector<PictureBank::Named> avatars;
    int number = kFirstNumber;
    for (const Look& look : looks) avatars.push_back({"avatar_" + std::to_string(number++), Face(look)});
    return avatars;
}

// The order of the calls is the depth order, since later shapes cover earlier ones. Coordinates
// are pixels for a 96 x 96 canvas, so changing kSide alone would not rescale the face.
Canvas RivalAvatars::Face(const Look& look) {
    Canvas c(kSide, kSide);
    c.Box({0, 0}, {96, 96}, 14, look.background);
    if (look.headwear == Headwear::LongHair) c.Box({26, 22}, {70, 70}, 12, look.hair);  // behind the face
    if (look.headwear == Headwear::Hood) c.Disc({48, 44}, 29, look.clothes);
    c.Disc({48, 100}, 40, look.clothes);
    c.Box({40, 52}, {56, 68}, 3, look.skin);
    if (look.scarf) c.Box({34, 60}, {62, 70}, 4, {200, 60, 50});
    c.Disc({48, 40}, 20, look.skin);
    // Hair and hats go over the top of the face disc, which starts at y = 20. A hood needs nothing
    // here because its disc already lies behind the head.
    switch (look.headwear) {
        case Headwear::ShortHair:
        case Headwear::LongHair:
            c.Box({28, 18}, {68, 30}, 9, look.hair);
            break;
        case Headwear::Beanie:
            c.Box({27, 14}, {69, 31}, 10, {180, 50, 60});
            c.Box({26, 27}, {70, 33}, 2, {140, 35, 45});
            c.Disc({48, 13}, 4, {230, 230, 230});
            break;
        case Headwear::Helmet:
            c.Box({25, 15}, {71, 32}, 12, {85, 95, 60});
            c.Box({22, 29}, {74, 33}, 2, {70, 80, 50});
            break;
        case Headwear::Hood:
        case Headwear::None:
            break;
    }
    if (look.beard) c.Polygon({{33, 44}, {63, 44}, {58, 58}, {48, 62}, {38, 58}}, look.hair);
    // The rings' near edges are at x = 46 and 50, so a bridge from 45 to 51 overlaps both and
    // leaves no gap.
    if (look.glasses) {
        c.Ring({40, 39}, 6, 4, {30, 30, 35});
        c.Ring({56, 39}, 6, 4, {30, 30, 35});
        c.Box({45, 38}, {51, 40}, 0, {30, 30, 35});
    }
    return c;
}

}  // namespace picturegen
