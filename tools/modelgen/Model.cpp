/*
 * Builds a tree of parts from pivots and shapes given in model coordinates, and stores each node's
 * offset from its parent instead. AddNode and FrameOf both subtract a pivot that PivotInModel sums
 * up the parent chain, so they agree on where a node lies. A parent must be added before its
 * children, because they need its index.
 */
#include "tools/modelgen/Model.h"

namespace modelgen {

Model::Model(std::string fileName, std::string rootName) : fileName_(std::move(fileName)) {
    nodes_.push_back({std::move(rootName), -1, {}, {}});
}

int Model::AddNode(std::string name, int parent, Vec3 pivotInModel) {
    nodes_.push_back({std::move(name), parent, pivotInModel - PivotInModel(parent), {}});
    return static_cast<int>(nodes_.size() - 1);
}

int Model::AddMaterial(const Material& material) {
    for (std::size_t i = 0; i < materials_.size(); ++i)
        if (materials_[i].name == material.name) return static_cast<int>(i);
    materials_.push_back(material);
    return static_cast<int>(materials_.size() - 1);
}

Mesh& Model::MeshOf(int node, int material) {
    auto& parts = nodes_[static_cast<std::size_t>(node)].parts;
    for (Part& part : parts)
        if (part.material == material) return part.mesh;
    parts.push_back({material, {}});
    return parts.back().mesh;
}

Frame Model::FrameOf(int node, const Frame& inModel) const {
    Frame local = inModel;
    local.origin = inModel.origin - PivotInModel(node);
    return local;
}

// An index of -1 skips the loop and gives a zero pivot, so it stands for the model's origin.
Vec3 Model::PivotInModel(int node) const {
    Vec3 pivot;
    for (int at = node; at >= 0; at = nodes_[static_cast<std::size_t>(at)].parent)
        pivot = pivot + nodes_[static_cast<std::size_t>(at)].translation;
    return pivot;
}

std::size_t Model::TriangleCount() const {
    std::size_t count = 0;
    for (const Node& node : nodes_)
        for (const Part& part : node.parts) count += part.mesh.TriangleCount();
    return count;
}

}  // namespace modelgen
