/*
 * Paints the textures that the models refer to by name, each from a fixed seed. Surfaces such as
 * bark and metal are filled pixel by pixel, blending colours by TileNoise values and sine waves.
 * Foliage starts from a clear canvas and is drawn as polygons placed by Scatter, later ones
 * covering earlier, so the order of draws and of drawing both shape the picture. Target faces get
 * flat rings over lightly mottled paper. All calls the painters and pairs their canvases with
 * names.
 */
#include "tools/modelgen/TextureBank.h"

#include <algorithm>
#include <cmath>

#include "tools/modelgen/Scatter.h"
#include "tools/modelgen/TileNoise.h"

namespace modelgen {

using picturegen::Canvas;
using picturegen::Colour;
using picturegen::Point;

namespace {

constexpr float kTexturePi = 3.14159265358979f;

// The clamp comes before the cast because a byte wraps: 260 would otherwise turn into 4.
std::uint8_t TextureChannel(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))); }

Colour TextureMix(Colour a, Colour b, float t) {
    // Callers lean on this clamp. A ramp such as BirchBark's (dashes - 0.78) * 8 passes 1 before
    // its noise does, and has to stop at the end colour.
    t = std::clamp(t, 0.0f, 1.0f);
    const auto lerp = [t](std::uint8_t x, std::uint8_t y) { return TextureChannel(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Colour TextureScaled(Colour c, float k) {
    // Alpha is carried over unscaled, so darkening a colour does not make it more transparent.
    return {TextureChannel(static_cast<float>(c.r) * k), TextureChannel(static_cast<float>(c.g) * k), TextureChannel(static_cast<float>(c.b) * k), c.a};
}

// Every pixel from its place (u, v in 0..1, the pixel's centre).
template <class ColourAt>
Canvas FilledTexture(int width, int height, ColourAt colourAt) {
    // Sampling at pixel centres keeps u and v strictly between 0 and 1. Planks relies on it, since
    // u = 1 would give a fifth board, and the last pixel of one tile lies a normal step from the
    // first of the next.
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.Set(x, y, colourAt((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                      (static_cast<float>(y) + 0.5f) / static_cast<float>(height)));
    return canvas;
}

// A transparent canvas whose hidden colour is the foliage's own, so that filtering at a cut-out's
// edge does not bleed black into it.
Canvas ClearTexture(int width, int height, Colour hidden) {
    hidden.a = 0;
    return FilledTexture(width, height, [hidden](float, float) { return hidden; });
}

// A thin strip from `from` to `to`, `baseWidth` wide at its start and `tipWidth` at its end.
std::vector<Point> StripOutline(Point from, Point to, float baseWidth, float tipWidth) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // The floor keeps two equal points from dividing by zero; the strip then shrinks to a point
    // instead of getting NaN corners.
    const float length = std::max(std::sqrt(dx * dx + dy * dy), 0.001f);
    // A unit vector at right angles to the strip. Half the width goes to either side, and the
    // corners are listed round the rim so that the polygon does not cross itself.
    const float nx = -dy / length, ny = dx / length;
    return {{from.x + nx * baseWidth / 2, from.y + ny * baseWidth / 2},
            {to.x + nx * tipWidth / 2, to.y + ny * tipWidth / 2},
            {to.x - nx * tipWidth / 2, to.y - ny * tipWidth / 2},
            {from.x - nx * baseWidth / 2, from.y - ny * baseWidth / 2}};
}

// An almond leaf with its stalk end at `base`, pointing at `angle` (radians, 0 = right, y down).
std::vector<Point> LeafOutline(Point base, float angle, float length, float width) {
    std::vector<Point> outline;
    const float c = std::cos(angle), s = std::sin(angle);
    constexpr int kSide = 6;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i <= kSide; ++i) {
            // The first pass walks one edge from stalk to tip and the second walks the other edge
            // back, so the 14 points go round the leaf in order. Halfway along a leaf 28 long and
            // 12 wide, a point lies 14 along and 6 to the side.
            const float t = side == 0 ? static_cast<float>(i) / kSide : 1 - static_cast<float>(i) / kSide;
            const float along = t * length;
            const float across = std::sin(t * kTexturePi) * width / 2 * (side == 0 ? 1.0f : -1.0f);
            outline.push_back({base.x + c * along - s * across, base.y + s * along + c * across});
        }
    return outline;
}

}  // namespace

std::vector<TextureBank::Named> TextureBank::All() {
    // These names are what a material's texture string refers to, such as wood and hide in the
    // target models, so a change here has to be made there too. The printed faces take theirs from
    // TargetFaces, which keeps both sides in step.
    return {
        {"bark", Bark()},
        {"bark_birch", BirchBark()},
        {"wood", Wood()},
        {"planks", Planks()},
        {"metal", Metal()},
        {"roof", Roof()},
        {"stone", Stone()},
        {"straw", Straw()},
        {"burlap", Burlap()},
        {"camouflage", Camouflage()},
        {"hide", Hide()},
        {"ground_grass", GroundGrass()},
        {"ground_dirt", GroundDirt()},
        {"ground_path", GroundPath()},
        {"leaves_broad", BroadLeaves()},
        {"leaves_pine", PineBough()},
        {"leaves_palm", PalmFrond()},
        {"grass_blades", GrassBlades()},
        {TargetFaces::Board().texture, PrintedFace(TargetFaces::Board())},
        {TargetFaces::DuelBoard().texture, PrintedFace(TargetFaces::DuelBoard())},
        {TargetFaces::Plate().texture, PrintedFace(TargetFaces::Plate())},
    };
}

Canvas TextureBank::Bark() {
    const TileNoise noise(11);
    return FilledTexture(256, 256, [&](float u, float v) {
        // Furrows running up the trunk, wandering a little; fine flakes over them.
        const float wander = noise.Fractal(u, v, 6, 3, 3);
        // The absolute sine repeats once a unit, giving eight ridges across; 8 being whole, the
        // wave meets itself at the tile's sides. Without fabs the pow below would get negative
        // bases and return NaN.
        const float furrow = std::fabs(std::sin((u * 8 + wander * 2.5f) * kTexturePi));
        const float flakes = noise.Fractal(u, v, 32, 16, 2);
        // A power below 1 lifts the middle tones, 0.5 becoming about 0.66, so the dark furrows
        // stay narrow. The flakes can push the sum outside 0 to 1, where TextureMix holds it.
        return TextureMix({46, 34, 26}, {118, 94, 70}, std::pow(furrow, 0.6f) * 0.85f + (flakes - 0.5f) * 0.5f);
    });
}

Canvas TextureBank::BirchBark() {
    const TileNoise noise(12);
    return FilledTexture(128, 128, [&](float u, float v) {
        // Few cells in u and many in v stretch the noise into level dashes.
        const float dashes = noise.At(u, v, 5, 36);
        const float mottle = noise.Fractal(u, v, 8, 8, 3);
        const Colour pale = TextureMix({196, 194, 186}, {238, 236, 228}, mottle);
        // The ramp is 0 at the threshold, so a dash fades in instead of starting hard; it is fully
        // dark at 0.78 + 1 / 8 = 0.905.
        return dashes > 0.78f ? TextureMix(pale, {40, 38, 36}, (dashes - 0.78f) * 8) : pale;
    });
}

Canvas TextureBank::Wood() {
    const TileNoise noise(13);
    return FilledTexture(256, 256, [&](float u, float v) {
        // Grain along the texture's width: a stock's or plank's length.
        const float wobble = noise.Fractal(u, v, 3, 6, 3);
        // Eighteen whole waves in v let the sine meet itself at top and bottom when tiled. The
        // wobble shifts their phase, which bends the grain lines.
        const float grain = 0.5f + 0.5f * std::sin((v * 18 + wobble * 3) * 2 * kTexturePi);
        const float fibre = noise.At(u, v, 4, 128);
        return TextureMix({150, 118, 84}, {214, 182, 140}, grain * 0.7f + fibre * 0.3f);
    });
}

Canvas TextureBank::Planks() {
    const TileNoise noise(14);
    return FilledTexture(256, 256, [&](float u, float v) {
        // Four upright boards with dark gaps; each board a shade of its own.
        const float across = u * 4;
        const float board = std::floor(across), within = across - board;
        // A board is 64 pixels wide, so this takes 2 pixels at either side and neighbours share a
        // gap of 4, including the two that meet across the tile's edge.
        if (within < 0.025f || within > 0.975f) return Colour{60, 52, 46};
        // Sampled by board number and not by pixel, so the tone holds over the whole board.
        const float shade = 0.88f + 0.12f * noise.At(board / 4, 0, 4, 1);
        const float grain = 0.5f + 0.5f * std::sin((within * 5 + noise.Fractal(u, v, 4, 2, 3) * 2) * 2 * kTexturePi);
        return TextureScaled(TextureMix({176, 168, 156}, {222, 214, 200}, grain * 0.6f + noise.At(u, v, 64, 4) * 0.4f), shade);
    });
}

Canvas TextureBank::Metal() {
    const TileNoise noise(15);
    return FilledTexture(128, 128, [&](float u, float v) {
        // Brushed along the width: streaks long in u, fine in v.
        const float streak = noise.At(u, v, 2, 96) * 0.6f + noise.At(u, v, 8, 48) * 0.4f;
        return TextureMix({172, 175, 180}, {214, 216, 220}, streak);
    });
}

Canvas TextureBank::Roof() {
    const TileNoise noise(16);
    return FilledTexture(128, 128, [&](float u, float v) {
        // Corrugations across the width: laid on a roof sheet, they run down the slope.
        const float ridge = 0.5f + 0.5f * std::sin(u * 16 * 2 * kTexturePi);
        const float rust = noise.Fractal(u, v, 6, 6, 3);
        const Colour sheet = TextureMix({120, 122, 126}, {182, 184, 188}, ridge);
        // Rust starts at 0.62 and covers the sheet fully at 0.87, so patches have soft borders.
        return rust > 0.62f ? TextureMix(sheet, {128, 78, 48}, (rust - 0.62f) * 4) : sheet;
    });
}

Canvas TextureBank::Stone() {
    const TileNoise noise(17);
    return FilledTexture(128, 128, [&](float u, float v) {
        const float body = noise.Fractal(u, v, 6, 6, 4);
        const float specks = noise.At(u, v, 48, 48);
        const Colour rock = TextureMix({104, 102, 98}, {170, 168, 160}, body);
        // A plain step with no ramp, unlike the rust and the birch dashes, so specks have crisp
        // edges.
        return specks > 0.8f ? TextureScaled(rock, 0.7f) : rock;
    });
}

Canvas TextureBank::Straw() {
    const TileNoise noise(18);
    return FilledTexture(128, 128, [&](float u, float v) {
        const float strands = noise.At(u, v, 4, 40) * 0.6f + noise.At(u, v, 12, 64) * 0.4f;
        return TextureMix({158, 122, 58}, {226, 196, 112}, strands);
    });
}

Canvas TextureBank::Burlap() {
    const TileNoise noise(19);
    return FilledTexture(128, 128, [&](float u, float v) {
        // A plain weave: threads over and under in a checker.
        const float warp = 0.5f + 0.5f * std::sin(u * 48 * 2 * kTexturePi);
        const float weft = 0.5f + 0.5f * std::sin(v * 48 * 2 * kTexturePi);
        // The thread count must stay even for the checker to carry on across the tile's edge: cell
        // 47, odd, is followed by cell 0, even.
        const bool over = (static_cast<int>(u * 48) + static_cast<int>(v * 48)) % 2 == 0;
        const float thread = over ? warp : weft;
        return TextureMix({130, 110, 78}, {202, 180, 136}, thread * 0.7f + noise.Fractal(u, v, 4, 4, 2) * 0.3f);
    });
}

Canvas TextureBank::Camouflage() {
    const TileNoise noise(20);
    return FilledTexture(128, 128, [&](float u, float v) {
        const float blotch = noise.Fractal(u, v, 4, 4, 3);
        const float weave = noise.At(u, v, 64, 64) * 0.1f + 0.95f;
        // The tests go from low to high and the first that holds wins, so a band begins where the
        // one before it ended. Reordering them would swallow bands.
        if (blotch < 0.38f) return TextureScaled({62, 72, 44}, weave);
        if (blotch < 0.5f) return TextureScaled({96, 104, 66}, weave);
        if (blotch < 0.62f) return TextureScaled({118, 96, 64}, weave);
        return TextureScaled({150, 142, 104}, weave);
    });
}

Canvas TextureBank::Hide() {
    const TileNoise noise(21);
    return FilledTexture(128, 128, [&](float u, float v) {
        const float fur = noise.At(u, v, 8, 48) * 0.5f + noise.Fractal(u, v, 4, 4, 3) * 0.5f;
        return TextureMix({112, 72, 40}, {168, 116, 70}, fur);
    });
}

Canvas TextureBank::GroundGrass() {
    const TileNoise noise(22);
    return FilledTexture(256, 256, [&](float u, float v) {
        const float patches = noise.Fractal(u, v, 6, 6, 4);
        const float blades = noise.At(u, v, 96, 96);
        const Colour turf = TextureMix({62, 88, 44}, {112, 138, 70}, patches);
        // Both ends of the same noise are used: above 0.72 the turf is 18% lighter, below 0.2 it
        // is 18% darker.
        return blades > 0.72f ? TextureScaled(turf, 1.18f) : (blades < 0.2f ? TextureScaled(turf, 0.82f) : turf);
    });
}

Canvas TextureBank::GroundDirt() {
    const TileNoise noise(23);
    return FilledTexture(256, 256, [&](float u, float v) {
        const float soil = noise.Fractal(u, v, 8, 8, 4);
        const float pebbles = noise.At(u, v, 40, 40);
        const Colour earth = TextureMix({92, 70, 48}, {138, 108, 74}, soil);
        // Pebbles blend in from 0.82 and reach their full colour at about 0.987.
        return pebbles > 0.82f ? TextureMix(earth, {170, 156, 136}, (pebbles - 0.82f) * 6) : earth;
    });
}

Canvas TextureBank::GroundPath() {
    const TileNoise noise(24);
    return FilledTexture(256, 256, [&](float u, float v) {
        const float sand = noise.Fractal(u, v, 6, 6, 3);
        const float gravel = noise.At(u, v, 80, 80);
        // Two worn ruts along the path's length.
        const float rut = 0.5f + 0.5f * std::cos(u * 2 * 2 * kTexturePi);
        // The cosine peaks at u 0, 0.5 and 1, so the ground is 10% darker at u 0.25 and 0.75. Two
        // whole waves let the path tile sideways.
        const Colour ground = TextureScaled(TextureMix({150, 128, 94}, {192, 172, 134}, sand), 0.9f + 0.1f * rut);
        return gravel > 0.78f ? TextureScaled(ground, 0.75f) : ground;
    });
}

Canvas TextureBank::BroadLeaves() {
    Canvas canvas = ClearTexture(256, 256, {70, 110, 46});
    Scatter scatter(31);
    // Twigs first, under the leaves, from the foot of the card.
    for (int i = 0; i < 5; ++i) {
        // With y pointing down, -pi / 2 is straight up; the twigs fan out up to 0.9 radians, about
        // 52 degrees, to either side.
        const float angle = -kTexturePi / 2 + scatter.Between(-0.9f, 0.9f);
        const Point from{128, 250};
        canvas.Polygon(StripOutline(from, {from.x + std::cos(angle) * 120, from.y + std::sin(angle) * 120}, 6, 2), {84, 62, 44});
    }
    // Darker leaves at the back, lighter ones over them: a little depth in one card.
    for (int i = 0; i < 90; ++i) {
        Point centre;
        do {
            // Draws a spot in the square and tries again until it lies within 100 pixels of the
            // middle, which spreads the leaves evenly over a round crown. Values in braces are
            // evaluated left to right, so x gets the first draw.
            centre = {scatter.Between(20, 236), scatter.Between(20, 236)};
        } while ((centre.x - 128) * (centre.x - 128) + (centre.y - 128) * (centre.y - 128) > 100 * 100);
        const float light = static_cast<float>(i) / 90;
        const Colour leaf = TextureMix(TextureMix({34, 72, 30}, {96, 146, 56}, light), {120, 150, 60}, scatter.Next() * 0.25f);
        // One draw a statement: the order of a call's arguments is the compiler's to choose.
        const float angle = scatter.Between(0, 2 * kTexturePi);
        const float length = scatter.Between(22, 34);
        const float width = scatter.Between(10, 16);
        // LeafOutline takes centre as the stalk's end, so the leaf stretches 22 to 34 pixels away
        // from it.
        canvas.Polygon(LeafOutline(centre, angle, length, width), leaf);
    }
    return canvas;
}

Canvas TextureBank::PineBough() {
    Canvas canvas = ClearTexture(256, 256, {40, 74, 40});
    Scatter scatter(32);
    // One bough seen from the side: a twig up the middle, needles sweeping out and down, widest at
    // the foot, so stacked cards make a cone.
    for (float y = 244; y > 14; y -= 5) {
        // At the foot, y 244, needles reach up to 118 * 236 / 240 = 116 pixels; in the last row, y
        // 19, about 5.
        const float reach = 118 * (y - 8) / 240;
        for (const float side : {-1.0f, 1.0f})
            for (int n = 0; n < 3; ++n) {
                const float along = reach * scatter.Between(0.55f, 1.0f);
                const Point from{128, y};
                const Point to{128 + side * along, y + scatter.Between(6, 16)};
                canvas.Polygon(StripOutline(from, to, 3.5f, 1.0f), TextureMix({28, 62, 34}, {62, 104, 52}, scatter.Next()));
            }
    }
    // Drawn last so that the twig covers the needles' roots.
    canvas.Polygon(StripOutline({128, 252}, {128, 8}, 5, 2), {88, 64, 44});
    return canvas;
}

Canvas TextureBank::PalmFrond() {
    Canvas canvas = ClearTexture(256, 128, {74, 128, 52});
    Scatter scatter(33);
    // A frond from its stalk at the left to its tip at the right, leaflets swept towards the tip.
    for (float x = 12; x < 248; x += 4.5f) {
        // Leaflets are longest in the middle, 56 pixels at x 128 against about 13 at x 12. The
        // added 6 keeps them from vanishing towards the ends.
        const float length = 50 * std::sin(kTexturePi * x / 256) + 6;
        const float rib = 64 - 6 * std::sin(kTexturePi * x / 256);
        for (const float side : {-1.0f, 1.0f}) {
            const Point to{x + length * 0.55f, rib + side * length * scatter.Between(0.85f, 1.0f)};
            canvas.Polygon(StripOutline({x, rib}, to, 4, 1), TextureMix({52, 104, 40}, {104, 156, 64}, scatter.Next()));
        }
    }
    canvas.Polygon(StripOutline({2, 64}, {250, 64}, 4, 1.5f), {120, 112, 60});
    return canvas;
}

Canvas TextureBank::GrassBlades() {
    Canvas canvas = ClearTexture(256, 128, {88, 122, 54});
    Scatter scatter(34);
    for (int i = 0; i < 60; ++i) {
        // Declarators in one statement are evaluated in order, so these three draws keep their
        // sequence just as separate statements would.
        const float x = scatter.Between(10, 246), height = scatter.Between(56, 122), lean = scatter.Between(-28, 28);
        const float green = scatter.Next();
        const float straw = scatter.Next();
        const Colour blade = TextureMix(TextureMix({58, 92, 40}, {122, 150, 66}, green), {168, 160, 90}, straw * 0.3f);
        // Three pieces bending further the higher they go.
        Point from{x, 127};
        float width = 5;
        for (int piece = 1; piece <= 3; ++piece) {
            const float t = static_cast<float>(piece) / 3;
            // The sideways shift grows with t squared and the height evenly: a lean of 27 and a
            // height of 90 give shifts of 3, 12 and 27 at 30, 60 and 90 pixels up.
            const Point to{x + lean * t * t, 127 - height * t};
            canvas.Polygon(StripOutline(from, to, width, width * 0.6f), blade);
            from = to;
            // The next piece starts as wide as this one ended, so the blade has no steps: 5, 3,
            // 1.8 and about 1.1 at the tip.
            width *= 0.6f;
        }
    }
    return canvas;
}

Canvas TextureBank::PrintedFace(const TargetFaces::Face& face) {
    const TileNoise noise(35);
    const Colour paper = face.background;
    Canvas canvas = FilledTexture(face.pixels, face.pixels, [&](float u, float v) {
        return TextureScaled(paper, 0.96f + 0.04f * noise.Fractal(u, v, 16, 16, 2));
    });
    const float middle = static_cast<float>(face.pixels) / 2;
    // Turns metres into pixels: 512 pixels over 1.4 m is about 366 a metre, so the board's 0.62 m
    // ring gets a radius of about 227 pixels. The span must not be zero.
    const float pixelsPerMetre = static_cast<float>(face.pixels) / face.span;
    // A disc hides the middle of the one before and leaves a ring of it showing, which needs the
    // list to run from the outermost inward. The discs also cover the mottling, so it is left on
    // the bare paper.
    for (const TargetFaces::PrintedRing& ring : face.rings) canvas.Disc({middle, middle}, ring.radius * pixelsPerMetre, ring.colour);
    return canvas;
}

}  // namespace modelgen
