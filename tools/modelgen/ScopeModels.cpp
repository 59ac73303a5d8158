/*
 * Builds the sights: one red dot with fixed sizes, and a row of telescopic scopes that share one
 * recipe driven by a table. All makes the red dot first and then passes each table row to
 * Telescopic, which derives the radii and lengths from the tube's diameter and half length. The
 * tube runs along x with the objective towards +x and the eyepiece towards -x. Solids overlap
 * where they meet, so a changed length has to be checked against its neighbours.
 */
#include "tools/modelgen/ScopeModels.h"

#include "tools/modelgen/Shapes.h"

namespace modelgen {

namespace {

constexpr float kScopeMetalUv = 6;
constexpr Vec3 kAlongTube{1, 0, 0};

// An array parameter is only a pointer, so the caller must supply at least three floats. Alpha is
// fixed at 1.
Material ScopeBody(const float rgb[3]) { return {"Body", {rgb[0], rgb[1], rgb[2], 1}, "metal", 0.6f, 0.5f, false}; }
Material ScopeGlass() { return {"Glass", {0.3f, 0.5f, 0.66f, 1}, "", 0.2f, 0.05f, false}; }

}  // namespace

std::vector<Model> ScopeModels::All() {
    // Sizes as the templates give them (ScopeModels.json).
    const std::vector<Spec> specs = {
        {"scope_2x", "2x Scope", 0.075f, 0.05f, 0.15f, 0.11f, 0.075f, {0.1f, 0.1f, 0.11f}, {0.55f, 0.55f, 0.58f}, false, false},
        {"scope_4x", "4x Scope", 0.08f, 0.06f, 0.21f, 0.12f, 0.105f, {0.22f, 0.23f, 0.25f}, {0.8f, 0.64f, 0.22f}, false, false},
        {"scope_6x", "6x Scope", 0.085f, 0.07f, 0.26f, 0.13f, 0.13f, {0.2f, 0.28f, 0.2f}, {0.75f, 0.75f, 0.78f}, true, false},
        {"scope_8x", "8x Scope", 0.0925f, 0.085f, 0.32f, 0.145f, 0.16f, {0.07f, 0.07f, 0.08f}, {0.8f, 0.12f, 0.1f}, true, true},
    };
    std::vector<Model> models;
    models.push_back(RedDot());
    // The models come out in table order after the red dot.
    for (const Spec& spec : specs) models.push_back(Telescopic(spec));
    return models;
}

Model ScopeModels::RedDot() {
    Model model("scope_red_dot", "Red Dot");
    const float black[3] = {0.08f, 0.08f, 0.09f};
    const int body = model.AddMaterial(ScopeBody(black));
    const int glass = model.AddMaterial(ScopeGlass());
    const int dot = model.AddMaterial({"Dot", {0.95f, 0.1f, 0.1f, 1}, "", 0, 0.3f, false});
    // An open hood over the glass, its window a short tube.
    const int housing = model.AddNode("Housing", 0, {0, 0.03f, 0});
    // The hood runs from x -0.062 to 0.062 about an axis at y 0.035. The lens and the dot are
    // centred on that same axis, so the three heights must move together.
    Shapes::Lathe(model.MeshOf(housing, body), model.FrameOf(housing, Frame::Along({-0.062f, 0.035f, 0}, kAlongTube)),
                  {{0.034f, 0}, {0.038f, 0.01f}, {0.038f, 0.114f}, {0.034f, 0.124f}}, {12, false, {1, 1}}, kScopeMetalUv);
    Shapes::Box(model.MeshOf(housing, body), model.FrameOf(housing, Vec3{0, 0.0f, 0}), {0.1f, 0.02f, 0.05f}, kScopeMetalUv);
    // Reaches from z -0.036 to -0.048, so it is sunk 0.002 into the hood's 0.038 radius on the
    // right side.
    Shapes::Box(model.MeshOf(housing, body), model.FrameOf(housing, Vec3{0.0f, 0.035f, -0.042f}), {0.03f, 0.022f, 0.012f}, kScopeMetalUv);
    const int lens = model.AddNode("Lens", 0, {0.066f, 0.035f, 0});
    // The glass lies at x 0.056 to 0.059, just inside the hood's front edge, and its radius of
    // 0.032 fits within the 0.034 mouth.
    Shapes::Cylinder(model.MeshOf(lens, glass), model.FrameOf(lens, Frame::Along({0.056f, 0.035f, 0}, kAlongTube)), 0.032f, 0.003f, 12, 1);
    const int point = model.AddNode("Dot", 0, {0.02f, 0.035f, 0});
    Shapes::Ellipsoid(model.MeshOf(point, dot), model.FrameOf(point, Vec3{0.02f, 0.035f, 0}), {0.006f, 0.006f, 0.006f}, 4, 8, 1);
    const int base = model.AddNode("Base", 0, {0, -0.025f, 0});
    // The base is stacked by height: this plate fills y -0.03 to -0.01, the next -0.01 to 0.002,
    // and the housing's own block overlaps that from -0.01 up to 0.01.
    Shapes::Box(model.MeshOf(base, body), model.FrameOf(base, Vec3{0, -0.02f, 0}), {0.15f, 0.02f, 0.06f}, kScopeMetalUv);
    Shapes::Box(model.MeshOf(base, body), model.FrameOf(base, Vec3{0, -0.004f, 0}), {0.12f, 0.012f, 0.04f}, kScopeMetalUv);
    return model;
}

// Expects a half length above 0.12; at or below that the tube's profile distances stop rising.
Model ScopeModels::Telescopic(const Spec& spec) {
    Model model(spec.file, spec.name);
    const int body = model.AddMaterial(ScopeBody(spec.body));
    const int accent = model.AddMaterial({"Accent", {spec.ring[0], spec.ring[1], spec.ring[2], 1}, "metal", 0.7f, 0.4f, false});
    const int glass = model.AddMaterial(ScopeGlass());
    const float y = spec.tubeY, r = spec.tubeDiameter / 2, h = spec.tubeHalfLength;
    const float objectiveR = r * 1.5f, eyeR = r * 1.3f;

    const int tube = model.AddNode("Tube", 0, {0, y, 0});
    // The main tube, with the saddle the turrets sit on.
    Shapes::Lathe(model.MeshOf(tube, body), model.FrameOf(tube, Frame::Along({-h + 0.07f, y, 0}, kAlongTube)),
                  {{r * 0.8f, 0}, {r * 0.8f, h - 0.11f}, {r, h - 0.1f}, {r, h - 0.04f}, {r * 0.8f, h - 0.03f}, {r * 0.8f, 2 * h - 0.15f}},
                  {14, false, {1, 1}}, kScopeMetalUv);

    const int objective = model.AddNode("Objective", 0, {h - 0.03f, y, 0});
    // The bell begins 0.08 behind the tube's front end at the tube's own radius, 0.8 r, and widens
    // from there, so it sleeves over the tube without a step.
    const float bellStart = h - 0.16f;
    std::vector<Vec2> bell = {{r * 0.8f, 0}, {r * 0.85f, 0.04f}, {objectiveR, 0.11f}, {objectiveR, 0.16f}, {objectiveR * 0.95f, 0.17f}};
    // Goes in before the last point to keep the distances in order: 0.16, 0.165, 0.17. It alters
    // the rim's shape, not the bell's length.
    if (spec.sunshade) bell.insert(bell.end() - 1, {objectiveR * 0.97f, 0.165f});
    Shapes::Lathe(model.MeshOf(objective, body), model.FrameOf(objective, Frame::Along({bellStart, y, 0}, kAlongTube)), bell, {16, false, {1, 1}},
                  kScopeMetalUv);
    const int lens = model.AddNode("Lens", objective, {h + 0.021f, y, 0});
    Shapes::Cylinder(model.MeshOf(lens, glass), model.FrameOf(lens, Frame::Along({h + 0.0185f, y, 0}, kAlongTube)), objectiveR * 0.85f, 0.003f, 16,
                     1);

    const int ring = model.AddNode("Ring", 0, {h - 0.085f, y, 0});
    // Starts half its 0.024 width behind the node, which puts the node at the ring's centre.
    Shapes::Cylinder(model.MeshOf(ring, accent), model.FrameOf(ring, Frame::Along({h - 0.097f, y, 0}, kAlongTube)), r * 1.15f, 0.024f, 16,
                     kScopeMetalUv);

    const int eyepiece = model.AddNode("Eyepiece", 0, {-(h - 0.03f), y, 0});
    // The axis points along -x, so distances grow towards the eye. The profile starts 0.01 inside
    // the tube's rear end and finishes at x -h - 0.01.
    Shapes::Lathe(model.MeshOf(eyepiece, body), model.FrameOf(eyepiece, Frame::Along({-h + 0.08f, y, 0}, {-1, 0, 0})),
                  {{r * 0.8f, 0}, {r * 0.85f, 0.02f}, {eyeR, 0.045f}, {eyeR, 0.08f}, {eyeR * 0.92f, 0.09f}}, {16, false, {1, 1}}, kScopeMetalUv);
    // The glass straddles the eyepiece's rim, from 0.0015 inside it to 0.0005 beyond.
    Shapes::Cylinder(model.MeshOf(eyepiece, glass), model.FrameOf(eyepiece, Frame::Along({-h - 0.0085f, y, 0}, {-1, 0, 0})), eyeR * 0.8f, 0.002f,
                     16, 1);

    // Elevation on top, windage on the right (-z), a knurled cap on each; parallax on the left.
    const int turret = model.AddNode("Turret", 0, {0, spec.turretY, 0});
    // This is 0.6 r. A knob that wide meets the saddle's surface at 0.8 r from the axis, so
    // starting the knobs at 0.7 r buries their base edge all round.
    const float tr = spec.tubeDiameter * 0.3f;
    const std::vector<Vec2> knob = {{tr, 0}, {tr, 0.014f}, {tr * 1.1f, 0.016f}, {tr * 1.1f, 0.026f}, {tr * 0.9f, 0.03f}};
    Shapes::Lathe(model.MeshOf(turret, accent), model.FrameOf(turret, Frame::Along({0, y + r * 0.7f, 0}, {0, 1, 0})), knob, {12, false, {1, 1}},
                  kScopeMetalUv);
    Shapes::Lathe(model.MeshOf(turret, accent), model.FrameOf(turret, Frame::Along({0, y, -r * 0.7f}, {0, 0, -1})), knob, {12, false, {1, 1}},
                  kScopeMetalUv);
    // The parallax knob hangs on the same node as the other two but takes the body's colour, with
    // a thinner neck and a wider cap.
    if (spec.focusKnob)
        Shapes::Lathe(model.MeshOf(turret, body), model.FrameOf(turret, Frame::Along({0, y, r * 0.7f}, {0, 0, 1})),
                      {{tr * 0.8f, 0}, {tr * 0.8f, 0.015f}, {tr * 1.4f, 0.017f}, {tr * 1.4f, 0.026f}}, {12, false, {1, 1}}, kScopeMetalUv);

    // The rings that clamp the tube, each on a base down to the rail.
    for (const float side : {1.0f, -1.0f}) {
        const float x = side * spec.mountX;
        const int mount = model.AddNode(side > 0 ? "Mount Front" : "Mount Rear", 0, {x, 0.02f, 0});
        Mesh& mesh = model.MeshOf(mount, body);
        // The clamp is centred on the mount's x and stands 0.006 outside the tube's 0.8 r.
        Shapes::Cylinder(mesh, model.FrameOf(mount, Frame::Along({x - 0.0125f, y, 0}, kAlongTube)), r * 0.8f + 0.006f, 0.025f, 14, kScopeMetalUv);
        // The post fills the height from y 0 to the tube's underside, so the tube must sit higher
        // than 0.8 r. With y 0.075 and r 0.025 it is 0.055 tall, centred at 0.0275.
        Shapes::Box(mesh, model.FrameOf(mount, Vec3{x, (y - r * 0.8f) / 2, 0}), {0.03f, y - r * 0.8f, 0.032f}, kScopeMetalUv);
        Shapes::Box(mesh, model.FrameOf(mount, Vec3{x, 0.004f, 0}), {0.035f, 0.008f, 0.046f}, kScopeMetalUv);
    }
    return model;
}

}  // namespace modelgen
