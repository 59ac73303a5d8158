/*
 * Gathers the models of the families it includes into one list, rifles first and props last, by
 * calling each family's own factory.
 */
#include "tools/modelgen/ModelBank.h"

#include <utility>

#include "tools/modelgen/ArmsModel.h"
#include "tools/modelgen/PropModels.h"
#include "tools/modelgen/RifleModels.h"
#include "tools/modelgen/RivalModel.h"
#include "tools/modelgen/ScopeModels.h"
#include "tools/modelgen/TargetModels.h"
#include "tools/modelgen/TreeModels.h"

namespace modelgen {

std::vector<Model> ModelBank::All() {
    std::vector<Model> all;
    // Takes the batch by value, so its models can be moved out and their meshes need not be
    // copied.
    const auto append = [&all](std::vector<Model> more) {
        for (Model& model : more) all.push_back(std::move(model));
    };
    append(RifleModels::All());
    append(ScopeModels::All());
    all.push_back(ArmsModel::Make());
    all.push_back(RivalModel::Make());
    append(TargetModels::All());
    append(TreeModels::All());
    append(PropModels::All());
    return all;
}

}  // namespace modelgen
