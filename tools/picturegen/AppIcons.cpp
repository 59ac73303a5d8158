#include "tools/picturegen/AppIcons.h"

#include <algorithm>
#include <string>

namespace picturegen {

std::vector<PictureBank::Named> AppIcons::All() {
    std::vector<PictureBank::Named> all;
    for (const int side : Sizes()) all.push_back({"app_icon_" + std::to_string(side), Icon(side)});
    return all;
}

const std::vector<int>& AppIcons::Sizes() {
    static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

// Drawn on a 64-unit square scaled to the side; strokes keep at least a pixel and a half so the
// 16-pixel icon still shows its cross.
Canvas AppIcons::Icon(int side) {
    Canvas c(side, side);
    const float unit = static_cast<float>(side) / 64;
    const auto at = [unit](float x, float y) { return Point{x * unit, y * unit}; };
    const float stroke = std::max(1.5f, 2.5f * unit);
    const Point centre = at(32, 32);

    c.Box(at(2, 2), at(62, 62), 12 * unit, {28, 52, 40});
    c.Disc(centre, 26 * unit, {64, 104, 78});
    c.Ring(centre, 26 * unit, 26 * unit - stroke * 1.6f, {16, 20, 18});
    // The cross hairs leave a gap around the dot, as a scope's do.
    const Colour hair{16, 20, 18};
    const float half = stroke / 2;
    c.Box({centre.x - half, 8 * unit}, {centre.x + half, 25 * unit}, 0, hair);
    c.Box({centre.x - half, 39 * unit}, {centre.x + half, 56 * unit}, 0, hair);
    c.Box({8 * unit, centre.y - half}, {25 * unit, centre.y + half}, 0, hair);
    c.Box({39 * unit, centre.y - half}, {56 * unit, centre.y + half}, 0, hair);
    c.Disc(centre, std::max(1.5f, 3.5f * unit), {230, 40, 35});
    return c;
}

}  // namespace picturegen
