#include "tools/picturegen/InterfacePictures.h"

#include <cmath>

namespace picturegen {

namespace {
constexpr int kMarkSide = 64;
constexpr float kStarTenthTurn = 3.14159265358979f / 5;  // from a point to the next inner corner

// The five points and five inner corners of a star standing on two of its points.
std::vector<Point> StarCorners(Point centre, float outer, float inner) {
    std::vector<Point> corners;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = kStarTenthTurn * static_cast<float>(i);  // clockwise from straight up
        corners.push_back({centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
    }
    return corners;
}
}  // namespace

std::vector<PictureBank::Named> InterfacePictures::All() {
    return {
        {"star_full", Star({200, 130, 20}, {255, 204, 51}, {255, 240, 170})},
        {"star_empty", Star({70, 74, 82}, {42, 45, 52}, {42, 45, 52})},
        {"shot_hit", ShotHit()},
        {"shot_miss", ShotMiss()},
        {"tab_selected", TabSelected()},
        {"stat_track", StatTrack()},
        {"stat_fill", StatFill()},
    };
}

Canvas InterfacePictures::Star(Colour rim, Colour face, Colour shine) {
    Canvas c(kMarkSide, kMarkSide);
    const Point centre{32, 34};
    c.Polygon(StarCorners(centre, 31, 13), rim);
    c.Polygon(StarCorners(centre, 25, 10.5f), face);
    c.Polygon({{26, 22}, {32, 12}, {34, 22}}, shine);
    return c;
}

// A shot that scored: a full disc with its hole, white, to be tinted in the side's colour.
Canvas InterfacePictures::ShotHit() {
    Canvas c(kMarkSide, kMarkSide);
    c.Disc({32, 32}, 28, {255, 255, 255});
    c.Disc({32, 32}, 8, {90, 90, 90});
    return c;
}

// A shot that missed: a cross with nothing behind it, white, to be tinted as the hit is.
Canvas InterfacePictures::ShotMiss() {
    Canvas c(kMarkSide, kMarkSide);
    const Colour cross{255, 255, 255};
    c.Polygon({{10, 18}, {18, 10}, {54, 46}, {46, 54}}, cross);
    c.Polygon({{46, 10}, {54, 18}, {18, 54}, {10, 46}}, cross);
    return c;
}

// A bar of light along the bottom edge of a tab, under a faint lift of the whole tab.
Canvas InterfacePictures::TabSelected() {
    Canvas c(128, 64);
    c.Box({0, 0}, {128, 64}, 6, {255, 255, 255, 40});
    c.Box({6, 54}, {122, 62}, 4, {255, 190, 60});
    return c;
}

Canvas InterfacePictures::StatTrack() {
    Canvas c(128, 16);
    c.Box({0, 0}, {128, 16}, 8, {30, 32, 38});
    c.Box({2, 2}, {126, 14}, 6, {52, 56, 64});
    return c;
}

Canvas InterfacePictures::StatFill() {
    Canvas c(128, 16);
    c.Box({0, 0}, {128, 16}, 8, {230, 160, 40});
    c.Box({4, 3}, {124, 7}, 2, {255, 215, 120});
    return c;
}

}  // namespace picturegen
