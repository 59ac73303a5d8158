#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace uifw {

// Lays its active children out in a grid of equal cells, `cellSize` each with `spacing` between
// them: as many to a row as its rectangle's width holds (at least one), rows from the top, each
// row and the whole block centred in the rectangle. A narrower window reflows the cells into
// more rows. Placed every frame, in reference pixels: the children's anchors, pivots, positions
// and sizes are the grid's to set.
class GridLayout : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "GridLayout";
    static void Describe(engine::FieldSet<GridLayout>& fields) {
        fields.Field("cellSize", &GridLayout::cellSize).Field("spacing", &GridLayout::spacing);
    }

    // How many cells a row holds on the current screen.
    int Columns() const;

    engine::Vector2 cellSize{100, 100};
    engine::Vector2 spacing{0, 0};

    void Update() override;

private:
    void Arrange();
};

}  // namespace uifw
