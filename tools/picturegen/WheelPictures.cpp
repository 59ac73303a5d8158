/*
 * Draws the wheel's parts and the prize icons, and returns them as one named list. The disc is
 * computed from the sector count through Clockwise, while the icons use mostly fixed coordinates
 * on a round badge. Rifles and scopes each share one drawing function, varied by badge colour and
 * a measure or two. Shapes are laid from back to front, so their order matters.
 */
#include "tools/picturegen/WheelPictures.h"

#include <cmath>

namespace picturegen {

namespace {
constexpr int kWheelIcon = 64;
constexpr int kDisc = 384;
constexpr int kSectors = 8;
constexpr float kPi = 3.14159265358979f;

// A point `radius` from `centre`, `degrees` clockwise from straight up (y grows downwards).
Point Clockwise(Point centre, float radius, float degrees) {
    // With y growing downwards, the cosine is subtracted: 0 degrees gives a point straight above
    // the centre, 90 degrees one to its right.
    const float r = degrees * kPi / 180;
    return {centre.x + radius * std::sin(r), centre.y - radius * std::cos(r)};
}
}  // namespace

std::vector<PictureBank::Named> WheelPictures::All() {
    return {
        {"wheel_disc", Disc()},
        {"wheel_hub", Hub()},
        {"wheel_pointer", Pointer()},
        {"reward_sniper98k", RiflePrize({120, 80, 45}, 50, false)},
        {"reward_snipersvd", RiflePrize({60, 120, 70}, 56, false)},
        {"reward_sniperawm", RiflePrize({110, 115, 60}, 58, true)},
        {"reward_sniperhqsr2077", RiflePrize({40, 150, 170}, 60, true)},
        {"reward_sniperbarrettm82", RiflePrize({150, 40, 40}, 62, true)},
        {"reward_scopeacog", ScopePrize({70, 90, 150}, 30)},
        {"reward_scope6x", ScopePrize({130, 70, 150}, 46)},
        {"reward_blank", Blank()},
    };
}

Canvas WheelPictures::Disc() {
    Canvas c(kDisc, kDisc);
    const Point centre{kDisc / 2.0f, kDisc / 2.0f};
    // 182 against the rim's 191, which leaves a band 9 pixels wide for the studs.
    const float radius = kDisc / 2.0f - 10;
    const Colour light{235, 190, 80};
    const Colour dark{190, 70, 50};
    c.Disc(centre, kDisc / 2.0f - 1, {90, 60, 30});  // the rim
    const float half = 180.0f / kSectors;
    for (int i = 0; i < kSectors; ++i) {
        // A wedge is the centre plus 13 points along the arc. Sector 0 runs from -22.5 to 22.5
        // degrees in steps of 3.75, fine enough that the straight pieces stray only about a tenth
        // of a pixel from the circle.
        std::vector<Point> wedge{centre};
        const float middle = 360.0f / kSectors * static_cast<float>(i);
        for (int step = 0; step <= 12; ++step)
            wedge.push_back(Clockwise(centre, radius, middle - half + 2 * half * static_cast<float>(step) / 12));
        // Alternating by parity needs an even sector count; with an odd one the last and first
        // sectors would share a colour.
        c.Polygon(wedge, i % 2 == 0 ? light : dark);
    }
    // The half step puts a stud on each boundary between sectors, the first at 22.5 degrees. At
    // radius 186 and 4 pixels in size it covers 182 to 190, within the rim.
    for (int i = 0; i < kSectors; ++i) c.Disc(Clockwise(centre, radius + 4, 360.0f / kSectors * (i + 0.5f)), 4, {250, 240, 200});
    return c;
}

Canvas WheelPictures::Hub() {
    Canvas c(kWheelIcon, kWheelIcon);
    c.Disc({32, 32}, 30, {90, 60, 30});
    c.Disc({32, 32}, 22, {245, 205, 90});
    return c;
}

Canvas WheelPictures::Pointer() {
    Canvas c(44, 56);
    c.Polygon({{2, 4}, {42, 4}, {22, 54}}, {120, 20, 20});
    c.Polygon({{8, 8}, {36, 8}, {22, 44}}, {230, 60, 50});
    return c;
}

// `barrel` is the x of the muzzle, not a length: 50 draws 26 pixels from x = 24. The badge ends at
// x = 62, the largest value passed.
Canvas WheelPictures::RiflePrize(Colour badge, float barrel, bool longScope) {
    Canvas c(kWheelIcon, kWheelIcon);
    const Colour steel{45, 48, 52};
    const Colour wood{150, 105, 60};
    c.Disc({32, 32}, 30, badge);
    c.Polygon({{4, 30}, {14, 28}, {30, 30}, {32, 36}, {16, 36}, {6, 42}}, wood);  // stock
    c.Box({24, 27}, {barrel, 31}, 1, steel);                                     // barrel
    c.Box({22, 25}, {38, 33}, 2, steel);                                          // receiver
    c.Box({24, longScope ? 18.0f : 20.0f}, {longScope ? 42.0f : 36.0f, 24}, 2, steel);  // scope
    c.Box({28, 33}, {30, 38}, 0, steel);                                          // trigger
    return c;
}

Canvas WheelPictures::ScopePrize(Colour badge, float length) {
    Canvas c(kWheelIcon, kWheelIcon);
    const Colour steel{45, 48, 52};
    c.Disc({32, 32}, 30, badge);
    const float left = 32 - length / 2, right = 32 + length / 2;
    c.Box({left, 26}, {right, 38}, 3, steel);
    c.Box({left - 3, 23}, {left + 6, 41}, 2, steel);   // eyepiece
    c.Box({right - 6, 22}, {right + 3, 42}, 2, steel);  // objective
    // The lens reaches 7 pixels past `right`. For length 46 that is 55 + 7 = 62, the badge's edge,
    // so a longer scope would stick out.
    c.Disc({right + 1, 32}, 6, {120, 200, 240});
    c.Box({30, 20}, {34, 26}, 1, steel);                // turret
    return c;
}

Canvas WheelPictures::Blank() {
    Canvas c(kWheelIcon, kWheelIcon);
    c.Disc({32, 32}, 30, {120, 120, 125});
    c.Ring({32, 32}, 20, 15, {230, 230, 235});
    // The slash's corners lie about 19 pixels from the centre, within the ring's band of 15 to 20,
    // so its ends merge with the ring.
    c.Polygon({{17, 44}, {44, 17}, {47, 20}, {20, 47}}, {230, 230, 235});
    return c;
}

}  // namespace picturegen
