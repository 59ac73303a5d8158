#pragma once

#include <vector>

#include "tools/modelgen/Model.h"

namespace modelgen {

// The trees: a trunk and its boughs, the foliage as alpha-tested crossed cards in clusters. Each
// stands on its origin (y 0 the ground), sized as the scenes' trees: the level oak (crown to 9 m),
// the duel field's smaller oak (to 6 m), a pine, a birch and the beach palm. Nodes: Trunk, Crown.
class TreeModels {
public:
    static std::vector<Model> All();

private:
    struct Spec {
        const char* file;
        float trunkHeight, trunkRadius;
        float crownCentreY;
        Vec3 crownRadii;
        int clusters;
        float cardSize;
        int seed;
    };
    static Model BroadLeaf(const Spec& spec, const char* bark, const char* leaves, const float leafTint[3]);
    static Model Pine();
    static Model Palm();
};

}  // namespace modelgen
