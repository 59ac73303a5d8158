/*
 * Builds each rifle from a row of sizes and styles, with +x along the barrel, +y up and -z to the
 * rifle's right. Make registers the materials first, since the part builders take their indices,
 * and then has each builder add its own nodes and meshes. Shapes are placed in model coordinates
 * and FrameOf makes them relative to the node's pivot. The parts meet at fixed planes, x = -0.25
 * behind the receiver and x = 0.25 before it, so the table and the builders must agree on these.
 */
#include "tools/modelgen/RifleModels.h"

#include <algorithm>
#include <cmath>

#include "tools/modelgen/Shapes.h"

namespace modelgen {

namespace {

constexpr float kRifleMetalUv = 4;
constexpr float kRifleWoodUv = 3;
constexpr float kBarrelStart = 0.25f;  // every template's barrel starts at the receiver's front
// Barrel, brake, muzzle and bolt all take their height from here, while the receiver's round
// action has its own 0.015, which does not follow a change.
constexpr float kBoreHeight = 0.02f;
constexpr Vec3 kAlongBarrel{1, 0, 0};

Material RifleMaterial(const std::string& name, const float rgb[3], const std::string& texture, float metallic, float roughness) {
    Material material{name, {rgb[0], rgb[1], rgb[2], 1}, texture, metallic, roughness, false};
    return material;
}

}  // namespace

// The rows are filled by position, so swapped numbers still compile. Each row keeps two sums that
// make the parts meet: stock centre plus half its length is -0.25, and forend centre less half its
// length is 0.25. For the M24 these are -0.525 + 0.275 and 0.475 - 0.225. A brake's centre lies
// 0.03 past the barrel's end, and a 0 for the brake or bipod position leaves that part out. The
// table is built on the first call and shared by later ones.
const std::vector<RifleModels::Spec>& RifleModels::Specs() {
    using S = StockStyle;
    using F = ForendStyle;
    using B = BoltStyle;
    using M = MuzzleStyle;
    // Sizes as the arsenal's templates give them (RifleModels.json); the styles make each one its own.
    static const std::vector<Spec> specs = {
        {"rifle_m24", "M24", {0.1f, 0.1f, 0.11f}, {0.33f, 0.38f, 0.22f}, false, -0.525f, 0.55f, 0.14f, 0.475f, 0.45f, 1.1f, 0.0175f, false, 0, 0, 0, S::Sporter, F::Slim, B::Knob, M::Crown},
        {"rifle_kar98k", "Kar98K", {0.3f, 0.32f, 0.36f}, {0.45f, 0.27f, 0.12f}, true, -0.56f, 0.62f, 0.12f, 0.56f, 0.62f, 1.05f, 0.015f, false, 0, 0, 0, S::Military, F::FullWood, B::TurnedDown, M::Crown},
        {"rifle_svd", "SVD", {0.12f, 0.12f, 0.12f}, {0.62f, 0.33f, 0.12f}, true, -0.49f, 0.48f, 0.17f, 0.45f, 0.4f, 1.17f, 0.015f, true, 0, 0, 0, S::Thumbhole, F::Slotted, B::ChargingHandle, M::FlashHider},
        {"rifle_mosin", "Mosin", {0.16f, 0.16f, 0.17f}, {0.3f, 0.17f, 0.08f}, true, -0.57f, 0.64f, 0.12f, 0.64f, 0.78f, 1.23f, 0.016f, false, 0, 0, 0, S::Military, F::FullWood, B::Straight, M::Crown},
        {"rifle_scout", "Scout", {0.4f, 0.4f, 0.42f}, {0.72f, 0.62f, 0.42f}, true, -0.46f, 0.42f, 0.13f, 0.42f, 0.34f, 0.83f, 0.015f, true, 0, 0, 0, S::Sporter, F::Slim, B::Knob, M::FlashHider},
        {"rifle_awm", "AWM", {0.1f, 0.1f, 0.1f}, {0.24f, 0.34f, 0.24f}, false, -0.53f, 0.56f, 0.18f, 0.5f, 0.5f, 1.27f, 0.0225f, true, 1.3f, 0.04275f, 0.69f, S::Skeleton, F::Tube, B::Knob, M::Brake},
        {"rifle_hqsr2077", "HQSR-2077", {0.1f, 0.62f, 0.72f}, {0.86f, 0.89f, 0.92f}, false, -0.5f, 0.5f, 0.2f, 0.58f, 0.66f, 1.31f, 0.025f, true, 1.34f, 0.0475f, 0, S::Angular, F::Tube, B::ChargingHandle, M::Brake},
        {"rifle_l96", "L96", {0.09f, 0.09f, 0.1f}, {0.16f, 0.3f, 0.2f}, false, -0.53f, 0.56f, 0.17f, 0.5f, 0.5f, 1.21f, 0.02f, true, 0, 0, 0.69f, S::Thumbhole, F::Tube, B::Knob, M::FlashHider},
        {"rifle_cheytac", "Cheytac", {0.36f, 0.36f, 0.38f}, {0.13f, 0.13f, 0.14f}, false, -0.56f, 0.62f, 0.16f, 0.55f, 0.6f, 1.47f, 0.025f, true, 1.5f, 0.0475f, 0.79f, S::Skeleton, F::Tube, B::Knob, M::Brake},
        {"rifle_barrett_m82", "Barrett M82", {0.58f, 0.5f, 0.34f}, {0.76f, 0.66f, 0.46f}, false, -0.5f, 0.5f, 0.21f, 0.61f, 0.72f, 1.57f, 0.031f, true, 1.6f, 0.0589f, 0.91f, S::Military, F::Tube, B::ChargingHandle, M::DoublePort},
    };
    return specs;
}

std::vector<Model> RifleModels::All() {
    std::vector<Model> models;
    for (const Spec& spec : Specs()) models.push_back(Make(spec));
    return models;
}

// The order of the calls sets the order of the nodes in the model. The material indices belong to
// this model alone and must not be carried over to another.
Model RifleModels::Make(const Spec& spec) {
    Model model(spec.file, spec.name);
    const float rubberColour[3] = {0.07f, 0.07f, 0.075f};
    // The Mosin's red of 0.3 becomes 0.39, for instance. The cap at 1 would start to act on a
    // channel above about 0.77, which no wooden row has.
    float furnitureColour[3];
    // A wooden stock's texture is light: brighten its colour so the two multiply to the template's.
    for (int c = 0; c < 3; ++c) furnitureColour[c] = spec.wooden ? std::min(1.0f, spec.furniture[c] * 1.3f) : spec.furniture[c];
    const int steel = model.AddMaterial(RifleMaterial("Steel", spec.metal, "metal", 0.85f, 0.45f));
    const int furniture = model.AddMaterial(spec.wooden ? RifleMaterial("Wood", furnitureColour, "wood", 0, 0.6f)
                                                        : RifleMaterial("Synthetic", furnitureColour, "", 0, 0.75f));
    // Besides the butt pad, this material serves as the dark fill of the ejection port and of the
    // slots in forend and flash hider.
    const int rubber = model.AddMaterial(RifleMaterial("Rubber", rubberColour, "", 0, 0.95f));
    AddReceiver(model, spec, steel, rubber);
    AddStock(model, spec, furniture, rubber);
    AddForend(model, spec, furniture, steel, rubber);
    AddBarrel(model, spec, steel, rubber);
    AddBolt(model, spec, steel);
    AddMagazine(model, spec, steel);
    if (spec.bipodX > 0) AddBipod(model, spec, steel);
    // An empty node that only marks a place: y = 0.06 is the top of the rail's teeth, so a change
    // to the rail must be repeated here.
    model.AddNode("Scope Mount", 0, {0, 0.06f, 0});
    return model;
}

void RifleModels::AddReceiver(Model& model, const Spec& spec, int steel, int dark) {
    const int node = model.AddNode("Receiver", 0, {0, 0, 0});
    // This reference stays valid while the dark part is added to the same node further down,
    // because the parts are kept in a deque.
    Mesh& mesh = model.MeshOf(node, steel);
    // The charging handle alone selects the boxed receiver; the other bolt styles share the round
    // action.
    const bool boltAction = spec.bolt != BoltStyle::ChargingHandle;
    if (boltAction) {
        // A round action over a flat bedding block.
        Shapes::Lathe(mesh, model.FrameOf(node, Frame::Along({-0.25f, 0.015f, 0}, kAlongBarrel)),
                      {{0.026f, 0}, {0.032f, 0.015f}, {0.032f, 0.48f}, {0.028f, 0.5f}}, {14, false, {1, 1}}, kRifleMetalUv);
        // The block spans y from -0.055 to 0.005 and the round action reaches down to -0.017, so
        // the two overlap and leave no gap.
        Shapes::Box(mesh, model.FrameOf(node, Vec3{0, -0.025f, 0}), {0.5f, 0.06f, 0.06f}, kRifleMetalUv);
    } else {
        // A machined box with a sloped nose and ribs along its cover.
        Shapes::Extrusion(mesh, model.FrameOf(node, Vec3{0, 0, 0}),
                          {{-0.25f, -0.06f}, {0.25f, -0.06f}, {0.25f, 0.02f}, {0.2f, 0.05f}, {-0.22f, 0.05f}, {-0.25f, 0.03f}}, 0.076f,
                          kRifleMetalUv);
        // The receiver is 0.076 wide, so its right face is at z = -0.038; the ribs reach -0.041
        // and stand 3 mm out on that side only.
        for (int rib = 0; rib < 4; ++rib)
            Shapes::Box(mesh, model.FrameOf(node, Vec3{-0.15f + 0.08f * static_cast<float>(rib), 0.0f, -0.039f}), {0.04f, 0.05f, 0.004f},
                        kRifleMetalUv);
    }
    // The scope rail, toothed.
    Shapes::Box(mesh, model.FrameOf(node, Vec3{0, 0.048f, 0}), {0.4f, 0.01f, 0.026f}, kRifleMetalUv);
    // Thirteen teeth 0.03 apart run from -0.18 to 0.18 on a rail that ends at 0.2 either way. Each
    // starts at 0.053, the rail's top, and ends at 0.06.
    for (int tooth = 0; tooth < 13; ++tooth)
        Shapes::Box(mesh, model.FrameOf(node, Vec3{-0.18f + 0.03f * static_cast<float>(tooth), 0.0565f, 0}), {0.014f, 0.007f, 0.03f}, kRifleMetalUv);
    // The ejection port, dark, on the right.
    Shapes::Box(model.MeshOf(node, dark), model.FrameOf(node, Vec3{0.02f, 0.02f, -0.034f}), {0.11f, 0.025f, 0.01f}, 1);
    // Trigger guard and trigger under the action.
    Shapes::Box(mesh, model.FrameOf(node, Vec3{-0.16f, -0.092f, 0}), {0.11f, 0.008f, 0.014f}, kRifleMetalUv);
    // The upright that closes the guard at the front; it stands at the forward end of the bar
    // above, at x = -0.105.
    Shapes::Box(mesh, model.FrameOf(node, Vec3{-0.105f, -0.074f, 0}), {0.008f, 0.04f, 0.014f}, kRifleMetalUv);
    Shapes::Box(mesh, model.FrameOf(node, Frame::At({-0.15f, -0.072f, 0}).RolledAboutForward(18)), {0.006f, 0.03f, 0.008f},
                kRifleMetalUv);
}

// Gives the side view in model coordinates, x along the rifle and y up, not relative to the
// stock's pivot. Each outline starts at the top front, runs back over the top to the butt and
// returns underneath. It must stay a single loop, since the triangulator takes no holes.
std::vector<Vec2> RifleModels::StockOutline(const Spec& spec) {
    // For the M24 this gives front -0.25 and rear -0.8, with top 0.035 and bottom -0.105. The
    // insets below are fixed distances that do not scale: a Sporter stock shorter than 0.22 would
    // fold back on itself along its top edge.
    const float front = spec.stockX + spec.stockLength / 2, rear = spec.stockX - spec.stockLength / 2;
    const float top = -0.035f + spec.stockHeight / 2, bottom = -0.035f - spec.stockHeight / 2;
    switch (spec.stock) {
        case StockStyle::Sporter:
            return {{front, 0.03f}, {front - 0.12f, 0.015f}, {rear + 0.1f, top}, {rear, top}, {rear, bottom},
                    {rear + 0.06f, bottom}, {front - 0.1f, -0.062f}, {front, -0.055f}};
        case StockStyle::Military:
            return {{front, 0.025f}, {front - 0.14f, 0.008f}, {rear, top - 0.005f}, {rear, bottom},
                    {rear + 0.05f, bottom + 0.005f}, {front - 0.14f, -0.058f}, {front, -0.052f}};
        // The grip opening is a deep notch entered from the front edge, which keeps the outline
        // one loop: the path goes forward along the bottom, back along the bar's upper side, and
        // forward again under the comb.
        case StockStyle::Thumbhole:
            // The hole opens forward, behind the grip.
            return {{front, 0.03f}, {rear + 0.06f, top}, {rear, top}, {rear, bottom}, {front - 0.03f, bottom},
                    {front - 0.03f, bottom + 0.03f}, {rear + 0.12f, bottom + 0.035f}, {rear + 0.11f, -0.005f},
                    {front - 0.02f, -0.005f}, {front, -0.02f}};
        // The window is made in the same way as the thumbhole's, as a notch that is open at the
        // front. The bar below it is only 0.014 thick at its front end, from bottom + 0.01 to
        // bottom + 0.024.
        case StockStyle::Skeleton:
            // A frame: a raised cheek rest, the butt, a thin bottom bar, a window through the middle.
            return {{front, 0.02f}, {front - 0.08f, 0.02f}, {front - 0.1f, top}, {rear + 0.06f, top}, {rear, top - 0.01f},
                    {rear, bottom}, {rear + 0.03f, bottom}, {front - 0.02f, bottom + 0.01f}, {front - 0.02f, bottom + 0.024f},
                    {rear + 0.04f, bottom + 0.026f}, {rear + 0.04f, -0.002f}, {front - 0.02f, -0.004f}, {front, -0.02f}};
        case StockStyle::Angular:
            return {{front, 0.04f}, {rear + 0.15f, top}, {rear + 0.02f, top}, {rear, top - 0.04f}, {rear, bottom + 0.03f},
                    {rear + 0.05f, bottom}, {front - 0.1f, bottom + 0.02f}, {front - 0.06f, -0.07f}, {front, -0.06f}};
    }
    // Reached only by a style that has no case above; it gives an outline without points.
    return {};
}

void RifleModels::AddStock(Model& model, const Spec& spec, int furniture, int rubber) {
    const int node = model.AddNode("Stock", 0, {spec.stockX, -0.035f, 0});
    // The outline already holds model coordinates, so the frame is the model's origin and not the
    // stock's centre; placing it at the centre would add the offset twice.
    Shapes::Extrusion(model.MeshOf(node, furniture), model.FrameOf(node, Vec3{0, 0, 0}), StockOutline(spec), 0.06f, kRifleWoodUv);
    // The pad's centre is 0.01 in front of the rear edge and the pad is 0.02 thick, so it adds
    // nothing to the stock's length; at 0.066 against 0.06 it stands out 3 mm on each side.
    const float rear = spec.stockX - spec.stockLength / 2;
    // The butt pad, a little proud of the stock.
    Shapes::Box(model.MeshOf(node, rubber), model.FrameOf(node, Vec3{rear + 0.01f, -0.035f, 0}), {0.02f, spec.stockHeight * 0.96f, 0.066f}, 1);

    // Unlike the stock's, the grip's outline is given about its own centre, because it is tilted
    // there. The node's pivot and the frame's origin are the same point and must be changed
    // together.
    const int grip = model.AddNode("Grip", 0, {-0.21f, -0.11f, 0});
    // Raked back as the template tilts it; finger grooves down its front.
    Shapes::Extrusion(model.MeshOf(grip, furniture), model.FrameOf(grip, Frame::At({-0.21f, -0.11f, 0}).RolledAboutForward(15)),
                      {{-0.03f, 0.075f}, {0.028f, 0.075f}, {0.032f, 0.03f}, {0.025f, 0.01f}, {0.032f, -0.015f}, {0.025f, -0.035f},
                       {0.03f, -0.07f}, {-0.03f, -0.075f}, {-0.036f, 0}, {-0.03f, 0.05f}},
                      0.05f, kRifleWoodUv);
}

void RifleModels::AddForend(Model& model, const Spec& spec, int furniture, int steel, int dark) {
    const int node = model.AddNode("Forend", 0, {spec.forendX, -0.015f, 0});
    // With the rows as they are, back is always 0.25, the receiver's front. The outlines below use
    // these x values directly, which is why their frame sits at the model's origin.
    const float back = spec.forendX - spec.forendLength / 2, front = spec.forendX + spec.forendLength / 2;
    const Frame here = model.FrameOf(node, Vec3{0, 0, 0});
    Mesh& mesh = model.MeshOf(node, furniture);
    switch (spec.forend) {
        case ForendStyle::Slim:
            Shapes::Extrusion(mesh, here, {{back, 0.01f}, {front - 0.03f, 0.005f}, {front, -0.005f}, {front, -0.035f}, {front - 0.04f, -0.045f}, {back, -0.0575f}},
                              0.066f, kRifleWoodUv);
            break;
        // The handguard starts at x = 0.3 and ends 0.12 short of the forend's tip: for the Kar98K
        // the tip is at 0.87 and the handguard stops at 0.75. The forend must be longer than 0.22,
        // or the distances in the profile would run backwards.
        case ForendStyle::FullWood: {
            Shapes::Extrusion(mesh, here, {{back, 0.012f}, {front, 0.01f}, {front, -0.02f}, {front - 0.05f, -0.035f}, {back, -0.0575f}}, 0.062f,
                              kRifleWoodUv);
            // The handguard over the barrel, and the steel bands that hold it.
            Shapes::Lathe(mesh, model.FrameOf(node, Frame::Along({kBarrelStart + 0.05f, kBoreHeight, 0}, kAlongBarrel)),
                          {{0.022f, 0}, {0.026f, 0.02f}, {0.026f, front - kBarrelStart - 0.2f}, {0.022f, front - kBarrelStart - 0.17f}},
                          {10, false, {1, 1}}, kRifleWoodUv);
            // For the Kar98K the bands start at 0.67 and 0.84. Their radius of 0.031 is half the
            // wood's width of 0.062, so they come level with its sides.
            for (const float band : {front - 0.2f, front - 0.03f})
                Shapes::Cylinder(model.MeshOf(node, steel), model.FrameOf(node, Frame::Along({band, 0.0f, 0}, kAlongBarrel)), 0.031f, 0.018f,
                                 12, kRifleMetalUv);
            break;
        }
        // The five slots have a fixed spacing, and the last one ends 0.34 past the back, so a
        // shorter forend would leave it hanging in the air. They are centred on the side faces at
        // 0.035, half sunk and 2 mm proud.
        case ForendStyle::Slotted: {
            Shapes::Extrusion(mesh, here, {{back, 0.0f}, {front, 0.0f}, {front, -0.03f}, {back, -0.0575f}}, 0.07f, kRifleWoodUv);
            Shapes::Lathe(mesh, model.FrameOf(node, Frame::Along({back, kBoreHeight, 0}, kAlongBarrel)),
                          {{0.024f, 0}, {0.03f, 0.02f}, {0.03f, spec.forendLength - 0.02f}, {0.024f, spec.forendLength}}, {10, false, {1, 1}},
                          kRifleWoodUv);
            // Cooling slots down both sides of the lower guard.
            for (int slot = 0; slot < 5; ++slot)
                for (const float side : {-1.0f, 1.0f})
                    Shapes::Box(model.MeshOf(node, dark), model.FrameOf(node, Vec3{back + 0.06f + 0.065f * static_cast<float>(slot), -0.02f, side * 0.035f}),
                                {0.04f, 0.012f, 0.004f}, 1);
            break;
        }
        // The stock's style decides the cross-section: an Angular stock gets a six-sided guard,
        // the others eight sides. The guard is centred at y = -0.012, which is 0.032 below the
        // bore, so the barrel lies towards its top. The rail takes 0.8 of the guard's length.
        case ForendStyle::Tube: {
            // A free-floating guard round the barrel, flat-sided, with a rail below.
            const int sides = spec.stock == StockStyle::Angular ? 6 : 8;
            Shapes::Lathe(mesh, model.FrameOf(node, Frame::Along({back, -0.012f, 0}, kAlongBarrel)),
                          {{0.03f, 0}, {0.039f, 0.012f}, {0.039f, spec.forendLength - 0.012f}, {0.032f, spec.forendLength}},
                          {sides, false, {1, 1}}, kRifleWoodUv);
            Shapes::Box(model.MeshOf(node, steel), model.FrameOf(node, Vec3{spec.forendX, -0.052f, 0}), {spec.forendLength * 0.8f, 0.01f, 0.02f},
                        kRifleMetalUv);
            break;
        }
    }
}

void RifleModels::AddBarrel(Model& model, const Spec& spec, int steel, int dark) {
    // The taper below has its last fixed step 0.22 along, so the barrel must be longer than that;
    // the shortest in the table, the Scout's, is 0.58.
    const float length = spec.barrelEnd - kBarrelStart;
    const int node = model.AddNode("Barrel", 0, {kBarrelStart + length / 2, kBoreHeight, 0});
    // The M24's 0.0175 shrinks to 0.0112 at the muzzle, by the factor 0.64 that the muzzle devices
    // use again below.
    const float r = spec.barrelRadius;
    // Heavy at the chamber, tapering to the muzzle.
    Shapes::Lathe(model.MeshOf(node, steel), model.FrameOf(node, Frame::Along({kBarrelStart, kBoreHeight, 0}, kAlongBarrel)),
                  {{r, 0}, {r, 0.09f}, {r * 0.82f, 0.22f}, {r * 0.64f, length}}, {12, false, {1, 1}}, kRifleMetalUv);
    // A brake is 0.09 long and centred on brakeX, so its front face is 0.045 further on: the AWM's
    // muzzle is at 1.345. Its back is at 1.255, which covers the last 0.015 of the barrel.
    const float muzzleAt = spec.brakeX > 0 ? spec.brakeX + 0.045f : spec.barrelEnd;
    if (spec.brakeX > 0) {
        const int brake = model.AddNode("Muzzle Brake", 0, {spec.brakeX, kBoreHeight, 0});
        const float rb = spec.brakeRadius;
        // Once a row has a brake position, DoublePort gets the flat shape and any other muzzle
        // style the grooved one. Without a position, only FlashHider is told apart and the rest
        // get the crown.
        if (spec.muzzle == MuzzleStyle::DoublePort) {
            // The wide arrowhead brake, seen from above: outline in x-z, thickness in y.
            const Frame flat{{spec.brakeX, kBoreHeight, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
            // The second half of the points repeats the first with the sign of z turned, in
            // reverse order, so an edit to one side needs the same on the other. The dips to 0.012
            // between x = 0 and 0.018 cut the port on each side.
            Shapes::Extrusion(model.MeshOf(brake, steel), model.FrameOf(brake, flat),
                              {{-0.045f, 0.02f}, {-0.01f, rb}, {0.01f, rb}, {0.0f, 0.012f}, {0.018f, 0.012f}, {0.03f, rb * 0.9f},
                               {0.045f, rb * 0.6f}, {0.045f, -rb * 0.6f}, {0.03f, -rb * 0.9f}, {0.018f, -0.012f}, {0.0f, -0.012f},
                               {0.01f, -rb}, {-0.01f, -rb}, {-0.045f, -0.02f}},
                              0.05f, kRifleMetalUv);
        } else {
            // Grooved round the ports.
            Shapes::Lathe(model.MeshOf(brake, steel), model.FrameOf(brake, Frame::Along({spec.brakeX - 0.045f, kBoreHeight, 0}, kAlongBarrel)),
                          {{rb * 0.6f, 0}, {rb * 0.8f, 0.008f}, {rb * 0.8f, 0.02f}, {rb, 0.022f}, {rb, 0.04f}, {rb * 0.7f, 0.042f},
                           {rb * 0.7f, 0.05f}, {rb, 0.052f}, {rb, 0.07f}, {rb * 0.7f, 0.072f}, {rb * 0.7f, 0.08f}, {rb * 0.9f, 0.09f}},
                          {12, false, {1, 1}}, kRifleMetalUv);
        }
    } else {
        // A device on the barrel's own end, within its length.
        const float rm = r * 0.64f;
        // Starts 0.07 before the barrel's end, so a profile that runs to 0.07 finishes flush with
        // it and the muzzle node needs no extra offset.
        const Frame end = model.FrameOf(node, Frame::Along({spec.barrelEnd - 0.07f, kBoreHeight, 0}, kAlongBarrel));
        if (spec.muzzle == MuzzleStyle::FlashHider) {
            Shapes::Lathe(model.MeshOf(node, steel), end, {{rm * 1.3f, 0}, {rm * 1.3f, 0.07f}}, {10, false, {1, 1}}, kRifleMetalUv);
            // The angle is a quarter turn in radians for each slot, which puts them at the top,
            // the left, the bottom and the right of the sleeve, centred on its surface.
            for (int slot = 0; slot < 4; ++slot) {
                const float angle = 1.5708f * static_cast<float>(slot);
                Shapes::Box(model.MeshOf(node, dark),
                            model.FrameOf(node, Vec3{spec.barrelEnd - 0.025f, kBoreHeight + std::cos(angle) * rm * 1.3f, std::sin(angle) * rm * 1.3f}),
                            {0.04f, 0.004f, 0.004f}, 1);
            }
        } else {
            // The ring covers just the last 0.025 of the barrel. The sight's post ends 0.03 before
            // the muzzle, so the two do not touch, and its foot is at the barrel's end radius.
            Shapes::Lathe(model.MeshOf(node, steel), end, {{rm * 1.15f, 0.045f}, {rm * 1.15f, 0.07f}}, {10, false, {1, 1}}, kRifleMetalUv);
            // The front sight's post on its ramp.
            Shapes::Box(model.MeshOf(node, steel), model.FrameOf(node, Vec3{spec.barrelEnd - 0.04f, kBoreHeight + rm + 0.008f, 0}),
                        {0.02f, 0.016f, 0.006f}, kRifleMetalUv);
        }
    }
    model.AddNode("Muzzle", 0, {muzzleAt, kBoreHeight, 0});
}

void RifleModels::AddBolt(Model& model, const Spec& spec, int steel) {
    // The pivot sits on the bore: the bolt turns about it and slides back along it.
    const int node = model.AddNode("Bolt", 0, {-0.08f, kBoreHeight, 0});
    // The handles begin at z = -0.025 and lead towards -z, so they stand on the rifle's right, the
    // side of the ejection port.
    Mesh& mesh = model.MeshOf(node, steel);
    switch (spec.bolt) {
        case BoltStyle::Knob:
            // The ball's centre is written out by hand to sit at the arm's end, so a change to the
            // arm's slant or length means moving the ball as well.
            Shapes::Cylinder(mesh, model.FrameOf(node, Frame::Along({-0.08f, kBoreHeight, -0.025f}, {-0.05f, -0.2f, -1})), 0.006f, 0.045f, 8, kRifleMetalUv);
            Shapes::Ellipsoid(mesh, model.FrameOf(node, Vec3{-0.082f, 0.012f, -0.072f}), {0.017f, 0.017f, 0.017f}, 6, 10, kRifleMetalUv);
            break;
        case BoltStyle::Straight:
            Shapes::Cylinder(mesh, model.FrameOf(node, Frame::Along({-0.08f, kBoreHeight, -0.025f}, {0, 0, -1})), 0.005f, 0.045f, 8, kRifleMetalUv);
            Shapes::Ellipsoid(mesh, model.FrameOf(node, Vec3{-0.08f, kBoreHeight, -0.072f}), {0.012f, 0.012f, 0.012f}, 6, 10, kRifleMetalUv);
            break;
        case BoltStyle::TurnedDown:
            // From z = -0.025, a length of 0.055 along this direction ends near (-0.084, -0.017,
            // -0.066), and the ball is centred there.
            Shapes::Cylinder(mesh, model.FrameOf(node, Frame::Along({-0.08f, kBoreHeight, -0.025f}, {-0.1f, -0.9f, -1})), 0.005f, 0.055f, 8, kRifleMetalUv);
            Shapes::Ellipsoid(mesh, model.FrameOf(node, Vec3{-0.084f, -0.016f, -0.066f}), {0.013f, 0.013f, 0.013f}, 6, 10, kRifleMetalUv);
            break;
        case BoltStyle::ChargingHandle:
            // The handle reaches in to z = -0.035 while the boxed receiver's side is at -0.038, so
            // it is sunk 3 mm and shows no gap.
            Shapes::Box(mesh, model.FrameOf(node, Vec3{-0.06f, 0.03f, -0.05f}), {0.03f, 0.016f, 0.03f}, kRifleMetalUv);
            break;
    }
    // The bolt's shroud behind the action.
    if (spec.bolt != BoltStyle::ChargingHandle)
        Shapes::Lathe(mesh, model.FrameOf(node, Frame::Along({-0.25f, 0.015f, 0}, {-1, 0, 0})), {{0.022f, 0}, {0.022f, 0.025f}, {0.014f, 0.04f}},
                      {10, false, {1, 1}}, kRifleMetalUv);
}

void RifleModels::AddMagazine(Model& model, const Spec& spec, int steel) {
    // Both branches add a node named Magazine, so each rifle has one to look up, whichever way it
    // is fed.
    if (!spec.magazine) {
        // A rifle fed from an internal magazine shows its floorplate.
        const int node = model.AddNode("Magazine", 0, {0.06f, -0.065f, 0});
        Shapes::Extrusion(model.MeshOf(node, steel), model.FrameOf(node, Vec3{0, 0, 0}),
                          {{0.0f, -0.058f}, {0.12f, -0.058f}, {0.11f, -0.072f}, {0.01f, -0.072f}}, 0.05f, kRifleMetalUv);
        return;
    }
    const int node = model.AddNode("Magazine", 0, {0.08f, -0.13f, 0});
    Mesh& mesh = model.MeshOf(node, steel);
    // Of the table's two Thumbhole rows only the SVD is wooden, so it alone gets the curved box;
    // the L96 takes the straight one.
    if (spec.stock == StockStyle::Thumbhole && spec.wooden) {
        // The curved box of a semi-automatic's cartridge.
        Shapes::Extrusion(mesh, model.FrameOf(node, Vec3{0, 0, 0}),
                          {{0.03f, -0.055f}, {0.125f, -0.055f}, {0.135f, -0.13f}, {0.13f, -0.2f}, {0.06f, -0.205f}, {0.045f, -0.13f}}, 0.05f,
                          kRifleMetalUv);
    } else {
        Shapes::Extrusion(mesh, model.FrameOf(node, Vec3{0, 0, 0}),
                          {{0.03f, -0.055f}, {0.13f, -0.055f}, {0.125f, -0.19f}, {0.035f, -0.19f}}, 0.05f, kRifleMetalUv);
        // The floorplate overlaps the box's lower end at -0.19 by 1 mm and stands 4 mm out on each
        // side.
        Shapes::Box(mesh, model.FrameOf(node, Vec3{0.08f, -0.197f, 0}), {0.105f, 0.016f, 0.058f}, kRifleMetalUv);
    }
}

// Called only for a positive bipodX. The legs are children of the Bipod node, so they move with it
// and can still be turned one by one.
void RifleModels::AddBipod(Model& model, const Spec& spec, int steel) {
    const int bipod = model.AddNode("Bipod", 0, {spec.bipodX, -0.058f, 0});
    Shapes::Box(model.MeshOf(bipod, steel), model.FrameOf(bipod, Vec3{spec.bipodX, -0.063f, 0}), {0.04f, 0.014f, 0.04f}, kRifleMetalUv);
    // Each leg hangs from its hinge, so it folds about its pivot; -z is the rifle's right, as the
    // templates place the left leg.
    for (const float side : {-1.0f, 1.0f}) {
        // The hinge is in model coordinates; AddNode stores it relative to the bipod's pivot, as 7
        // mm down and 14 mm to the side.
        const Vec3 hinge{spec.bipodX, -0.065f, side * 0.014f};
        const int leg = model.AddNode(side < 0 ? "Bipod Left" : "Bipod Right", bipod, hinge);
        const Vec3 foot{spec.bipodX, -0.285f, side * 0.092f};
        const Vec3 down = foot - hinge;
        // The leg runs 0.22 down and 0.078 out, which makes it about 0.233 long. The thick upper
        // tube takes 55 percent of that, and the thin one stops 0.01 short of the foot's point,
        // inside the pad that covers its end.
        const float length = std::sqrt(Vec3::Dot(down, down));
        Mesh& mesh = model.MeshOf(leg, steel);
        Shapes::Lathe(mesh, model.FrameOf(leg, Frame::Along(hinge, down)),
                      {{0.01f, 0}, {0.01f, length * 0.55f}, {0.007f, length * 0.56f}, {0.007f, length - 0.01f}}, {8, false, {1, 1}},
                      kRifleMetalUv);
        Shapes::Ellipsoid(mesh, model.FrameOf(leg, foot + Vec3{0, 0.004f, 0}), {0.014f, 0.008f, 0.014f}, 4, 8, kRifleMetalUv);
    }
}

}  // namespace modelgen
