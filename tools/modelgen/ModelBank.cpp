#include "tools/modelgen/ModelBank.h"

#include "tools/modelgen/RifleModels.h"

namespace modelgen {

std::vector<Model> ModelBank::All() {
    std::vector<Model> all;
    const auto append = [&all](std::vector<Model> more) {
        for (Model& model : more) all.push_back(std::move(model));
    };
    append(RifleModels::All());
    return all;
}

}  // namespace modelgen
