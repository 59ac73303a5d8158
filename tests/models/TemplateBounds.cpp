/*
 * Walks the JSON object tree of a content file and gathers the corners of its built-in primitives
 * in a GameBox. Each object's position, rotation and scale become an affine transform, chained
 * onto its parent's on the way down. A template is measured in the frame of the object asked for,
 * with poses swapped in by path; scene objects are looked up by name and shifted to the first
 * one's foot.
 */
#include "models/TemplateBounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "models/ModelContent.h"

namespace modeltest {

namespace {

using nlohmann::json;

// x' = linear * x + offset.
struct TemplateAffine {
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Point3 offset{0, 0, 0};

    Point3 Apply(const Point3& p) const {
        Point3 out;
        for (int r = 0; r < 3; ++r) out[r] = m[r][0] * p[0] + m[r][1] * p[1] + m[r][2] * p[2] + offset[r];
        return out;
    }
    // Composes so that `inner` acts first: `parent.Then(local)` takes a point from the child's
    // frame to the parent's, then outwards. Swapping the two gives a different transform.
    TemplateAffine Then(const TemplateAffine& inner) const {
        TemplateAffine out;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) out.m[r][c] = m[r][0] * inner.m[0][c] + m[r][1] * inner.m[1][c] + m[r][2] * inner.m[2][c];
        out.offset = Apply(inner.offset);
        return out;
    }
};

// `i` and `j` are the two axes after `axis` in cyclic order, which fixes the turning sense: axis 1
// gives i = 2, j = 0, so 90 degrees about y carries +z onto +x.
TemplateAffine TemplateRotationAbout(int axis, double degrees) {
    TemplateAffine r;
    const double a = degrees * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a);
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    r.m[i][i] = c;
    r.m[i][j] = -s;
    r.m[j][i] = s;
    r.m[j][j] = c;
    return r;
}

Point3 JsonTriple(const json& object, const char* key, Point3 fallback) {
    if (!object.contains(key)) return fallback;
    const auto& v = object[key];
    return {v[0].get<double>(), v[1].get<double>(), v[2].get<double>()};
}

TemplateAffine TemplateLocalOf(const json& object, const Point3* rotationOverride) {
    const Point3 p = JsonTriple(object, "position", {0, 0, 0});
    const Point3 e = rotationOverride ? *rotationOverride : JsonTriple(object, "rotation", {0, 0, 0});
    const Point3 s = JsonTriple(object, "scale", {1, 1, 1});
    TemplateAffine scale;
    for (int i = 0; i < 3; ++i) scale.m[i][i] = s[i];
    // Applied z, then x, then y.
    TemplateAffine local = TemplateRotationAbout(1, e[1]).Then(TemplateRotationAbout(0, e[0])).Then(TemplateRotationAbout(2, e[2])).Then(scale);
    // The rotations and the scale have zero offsets, so their product has one too and the position
    // can simply be assigned.
    local.offset = p;
    return local;
}

// The primitive's own extent, as the renderer's built-in meshes are made.
bool PrimitiveExtent(const json& object, Point3& half) {
    // The first mesh or sprite renderer decides. An unlisted mesh name ends the search with false
    // and leaves `half` unset, so callers must test the result before reading it.
    for (const auto& component : object.value("components", json::array())) {
        if (component.contains("MeshRenderer")) {
            const std::string mesh = component["MeshRenderer"].value("mesh", "");
            if (mesh == "Cube" || mesh == "Sphere") half = {0.5, 0.5, 0.5};
            else if (mesh == "Cylinder") half = {0.5, 1, 0.5};
            else if (mesh == "Disc" || mesh == "Quad") half = {0.5, 0.5, 0};
            else if (mesh == "Plane") half = {5, 0, 5};
            else return false;
            return true;
        }
        if (component.contains("SpriteRenderer")) {
            half = {0.5, 0.5, 0};
            return true;
        }
    }
    return false;
}

void AddTemplateObject(const json& object, const TemplateAffine& parent, const std::string& path,
               const std::map<std::string, Point3>& rotations, GameBox& box, bool isFrame) {
    const auto found = rotations.find(path);
    // The frame object's own transform is dropped, and with it any rotation given for its path, so
    // the box comes out in its local axes.
    const TemplateAffine world = isFrame ? TemplateAffine{} : parent.Then(TemplateLocalOf(object, found == rotations.end() ? nullptr : &found->second));
    Point3 half;
    if (PrimitiveExtent(object, half))
        for (int corner = 0; corner < 8; ++corner)
            box.Add(world.Apply({corner & 1 ? half[0] : -half[0], corner & 2 ? half[1] : -half[1], corner & 4 ? half[2] : -half[2]}));
    for (const auto& child : object.value("children", json::array())) {
        const std::string name = child.value("name", "");
        // Paths are relative to the frame object, whose own path is "": a child "A" with a child
        // "B" is posed through the keys "A" and "A/B".
        AddTemplateObject(child, world, path.empty() ? name : path + "/" + name, rotations, box, false);
    }
}

json ReadContentJson(const std::string& file) {
    std::ifstream in(ModelContent::Path(file));
    EXPECT_TRUE(in.good()) << "cannot read " << file;
    return json::parse(in, nullptr, false);
}

// Depth first, and the first match wins. The result points into the tree passed in, so that tree
// must outlive it; `worldOut` is written just on a match.
const json* FindSceneObject(const json& node, const std::string& name, TemplateAffine& worldOut, const TemplateAffine& parent) {
    if (node.is_array()) {
        for (const auto& item : node)
            if (const json* found = FindSceneObject(item, name, worldOut, parent)) return found;
        return nullptr;
    }
    if (!node.is_object()) return nullptr;
    // A node with neither name nor position is a mere container and hands its parent's transform
    // on unchanged.
    const TemplateAffine world = node.contains("name") || node.contains("position") ? parent.Then(TemplateLocalOf(node, nullptr)) : parent;
    if (node.value("name", "") == name) {
        worldOut = world;
        return &node;
    }
    for (const char* key : {"objects", "children"})
        if (node.contains(key))
            if (const json* found = FindSceneObject(node[key], name, worldOut, world)) return found;
    return nullptr;
}

}  // namespace

GameBox TemplateBounds::OfTemplate(const std::string& file, const std::string& objectPath, const std::map<std::string, Point3>& rotations) {
    const json root = ReadContentJson(file);
    GameBox box;
    if (objectPath.empty()) {
        AddTemplateObject(root, {}, "", rotations, box, true);
        return box;
    }
    for (const auto& child : root.value("children", json::array()))
        if (child.value("name", "") == objectPath) AddTemplateObject(child, {}, "", rotations, box, true);
    return box;
}

GameBox TemplateBounds::OfSceneObjects(const std::string& sceneFile, const std::vector<std::string>& names) {
    const json scene = ReadContentJson(sceneFile);
    GameBox box;
    Point3 foot{0, 0, 0};
    for (std::size_t i = 0; i < names.size(); ++i) {
        TemplateAffine world;
        const json* object = FindSceneObject(scene, names[i], world, {});
        EXPECT_NE(object, nullptr) << sceneFile << " has no " << names[i];
        if (!object) continue;
        // With the first object at (3, 2, -4) the foot is (3, 0, -4): x and z are centred on it
        // while heights stay as in the scene.
        if (i == 0) foot = {world.offset[0], 0, world.offset[2]};
        Point3 half;
        if (PrimitiveExtent(*object, half))
            for (int corner = 0; corner < 8; ++corner) {
                // The corner's three bits pick the signs: 5 is +x, -y, +z. Children of a named
                // object are not added here.
                const Point3 p = world.Apply({corner & 1 ? half[0] : -half[0], corner & 2 ? half[1] : -half[1], corner & 4 ? half[2] : -half[2]});
                box.Add(Point3{p[0] - foot[0], p[1] - foot[1], p[2] - foot[2]});
            }
    }
    return box;
}

}  // namespace modeltest
