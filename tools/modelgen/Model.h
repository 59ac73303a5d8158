#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "tools/modelgen/Frame.h"
#include "tools/modelgen/Material.h"
#include "tools/modelgen/Mesh.h"

namespace modelgen {

// One model as the file will hold it: a tree of named rigid parts, each placed by a translation
// from its parent (its pivot: where an animator turns it), each with a mesh per material. Node 0 is
// the root, named after the model, at the model's origin.
class Model {
public:
    struct Part {
        int material;
        Mesh mesh;
    };
    struct Node {
        std::string name;
        int parent;  // -1 for the root
        Vec3 translation;
        std::deque<Part> parts;  // a deque: a mesh handed out stays put as more are added
    };

    Model(std::string fileName, std::string rootName);

    // Building
    int AddNode(std::string name, int parent, Vec3 pivotInModel);
    int AddMaterial(const Material& material);  // the same name again returns the first
    // The mesh of `node` in `material`, and a frame that places shapes given in the model's own
    // coordinates onto it.
    Mesh& MeshOf(int node, int material);
    Frame FrameOf(int node, const Frame& inModel) const;
    Frame FrameOf(int node, Vec3 originInModel) const { return FrameOf(node, Frame::At(originInModel)); }

    // Reading
    const std::string& fileName() const { return fileName_; }
    const std::deque<Node>& nodes() const { return nodes_; }
    const std::vector<Material>& materials() const { return materials_; }
    Vec3 PivotInModel(int node) const;
    std::size_t TriangleCount() const;

private:
    std::string fileName_;
    std::deque<Node> nodes_;
    std::vector<Material> materials_;
};

}  // namespace modelgen
