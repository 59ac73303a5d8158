/*
 * Paints each picture from coloured discs, rings, boxes and polygons, and gathers them under their
 * content names in one list. A drawing function starts from its own transparent canvas and works
 * from back to front, because later shapes cover earlier ones; reordering its lines changes the
 * picture. The functions share no state, so All may call them in whatever order the list needs. It
 * then appends the lists of four sibling classes, without checking that names differ.
 */
#include "tools/picturegen/PictureBank.h"

#include <cmath>
#include <utility>

#include "tools/picturegen/AppIcons.h"
#include "tools/picturegen/InterfacePictures.h"
#include "tools/picturegen/RivalAvatars.h"
#include "tools/picturegen/WheelPictures.h"

namespace picturegen {

namespace {
// The shapes mostly use literal coordinates that suit these sizes, so a new size here would change
// the canvas without scaling the drawing.
constexpr int kIcon = 64;
constexpr int kAvatar = 96;
constexpr int kSocialPhoto = 160;
}  // namespace

std::vector<PictureBank::Named> PictureBank::All() {
    std::vector<Named> all = {
        {"coin", Coin()},
        {"diamond", Diamond()},
        {"lock", Lock()},
        {"gear", Gear()},
        {"avatar_1", Avatar({70, 110, 160}, {40, 60, 90}, {230, 190, 150})},
        {"avatar_2", Avatar({150, 70, 60}, {90, 40, 35}, {200, 150, 110})},
        {"avatar_3", Avatar({70, 140, 90}, {35, 80, 50}, {160, 110, 80})},
        {"avatar_4", Avatar({140, 110, 60}, {80, 60, 30}, {240, 205, 170})},
        {"avatar_default", Avatar({120, 120, 125}, {75, 75, 80}, {185, 185, 190})},
        {"social_photo", SocialPhoto()},
        {"rifle_bolt", Rifle(false)},
        {"rifle_marksman", Rifle(true)},
    };
    // Each temporary list lives until its loop ends, and the non-const reference lets the pixels
    // be moved out instead of copied.
    for (Named& avatar : RivalAvatars::All()) all.push_back(std::move(avatar));
    for (Named& picture : WheelPictures::All()) all.push_back(std::move(picture));
    for (Named& picture : InterfacePictures::All()) all.push_back(std::move(picture));
    for (Named& icon : AppIcons::All()) all.push_back(std::move(icon));
    return all;
}

Canvas PictureBank::Coin() {
    Canvas c(kIcon, kIcon);
    c.Disc({32, 32}, 30, {170, 120, 20});
    // Leaves 5 pixels of the darker disc, 30 - 25, showing as the rim.
    c.Disc({32, 32}, 25, {245, 190, 50});
    c.Ring({32, 32}, 19, 16, {200, 145, 30});
    c.Box({29, 20}, {35, 44}, 2, {200, 145, 30});
    return c;
}

Canvas PictureBank::Diamond() {
    Canvas c(kIcon, kIcon);
    c.Polygon({{12, 24}, {22, 10}, {42, 10}, {52, 24}, {32, 56}}, {40, 150, 220});
    // Covers everything below the girdle at y = 24. With the next triangle on top, only the two
    // upper side facets keep the first blue.
    c.Polygon({{12, 24}, {52, 24}, {32, 56}}, {80, 190, 245});
    c.Polygon({{22, 10}, {32, 24}, {42, 10}}, {170, 230, 255});
    return c;
}

Canvas PictureBank::Lock() {
    Canvas c(kIcon, kIcon);
    c.Ring({32, 26}, 16, 10, {200, 200, 205});
    c.Box({16, 26}, {22, 34}, 0, {200, 200, 205});
    c.Box({42, 26}, {48, 34}, 0, {200, 200, 205});
    // Painted after the ring and its legs to hide their lower ends: the ring reaches down to y =
    // 42, but the body starts at y = 30.
    c.Box({10, 30}, {54, 58}, 5, {120, 125, 135});
    c.Disc({32, 41}, 5, {40, 40, 45});
    c.Box({30, 42}, {34, 51}, 1, {40, 40, 45});
    return c;
}

Canvas PictureBank::Gear() {
    Canvas c(kIcon, kIcon);
    const Colour steel{200, 205, 212};
    const Point centre{32, 32};
    constexpr int kTeeth = 8;
    constexpr float kPi = 3.14159265f;
    // Each tooth is a trapezoid standing on the wheel, narrower at its tip.
    const auto at = [centre](float radius, float radians) {
        return Point{centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
    };
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const float middle = 2 * kPi * static_cast<float>(tooth) / kTeeth;
        // The base corners at radius 18 lie inside the ring's band of 9 to 22, so the ring joins
        // the teeth without gaps and the hole stays transparent.
        c.Polygon({at(18, middle - 0.26f), at(29, middle - 0.17f), at(29, middle + 0.17f), at(18, middle + 0.26f)}, steel);
    }
    c.Ring(centre, 22, 9, steel);
    return c;
}

Canvas PictureBank::Avatar(Colour background, Colour shirt, Colour skin) {
    Canvas c(kAvatar, kAvatar);
    c.Box({0, 0}, {96, 96}, 14, background);
    // The centre is 4 pixels below the canvas, so only the top of the disc shows, from y = 60, as
    // shoulders.
    c.Disc({48, 100}, 40, shirt);
    c.Box({40, 52}, {56, 68}, 3, skin);
    c.Disc({48, 40}, 20, skin);
    // A cap, brim to the front.
    c.Box({27, 18}, {69, 32}, 8, shirt);
    c.Box({24, 28}, {72, 33}, 2, shirt);
    return c;
}

// The social network's profile photo: larger than the 128-pixel square that the profile shows,
// a face in its bottom-left square and a frame of another colour beyond it, so a cut that takes
// the wrong part shows.
Canvas PictureBank::SocialPhoto() {
    Canvas c(kSocialPhoto, kSocialPhoto);
    const float top = kSocialPhoto - 128;
    c.Box({0, 0}, {kSocialPhoto, kSocialPhoto}, 0, {230, 60, 160});
    c.Box({0, top}, {128, kSocialPhoto}, 0, {60, 150, 200});
    // The shoulders start at y = 32 + 133 - 52 = 113, just where the head below ends: 32 + 54 + 27
    // = 113.
    c.Disc({64, top + 133}, 52, {240, 240, 245});
    c.Disc({64, top + 54}, 27, {235, 195, 160});
    return c;
}

Canvas PictureBank::Rifle(bool longBarrel) {
    Canvas c(2 * kIcon, kIcon / 2);
    const Colour steel{55, 58, 62};
    const Colour wood{120, 80, 45};
    const float muzzle = longBarrel ? 126 : 112;
    c.Box({58, 11}, {muzzle, 15}, 1, steel);                                     // barrel
    c.Polygon({{2, 12}, {20, 10}, {70, 12}, {74, 18}, {34, 19}, {4, 26}}, wood);  // stock
    c.Box({38, 8}, {70, 14}, 2, steel);                                          // receiver
    c.Box({40, 3}, {66, 7}, 2, steel);                                           // scope
    // This mount and the next span y = 6 to 9, bridging the gap between the scope's bottom at 7
    // and the receiver's top at 8.
    c.Box({44, 6}, {47, 9}, 0, steel);
    c.Box({59, 6}, {62, 9}, 0, steel);
    c.Box({46, 18}, {49, 24}, 1, steel);  // trigger guard
    return c;
}

}  // namespace picturegen
