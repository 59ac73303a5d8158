#pragma once

#include <vector>

#include "tools/modelgen/Model.h"

namespace modelgen {

// Every model the game needs that nobody ships, each under its file name: the rifles and scopes,
// the first-person arms, the rival marksman, the targets, and the scenery.
class ModelBank {
public:
    static std::vector<Model> All();
};

}  // namespace modelgen
