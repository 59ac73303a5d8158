/*
 * Each Update places the cells afresh, keeping nothing between frames. Arrange walks the children
 * twice: the first pass counts cells to fix columns, rows and block height, the second places each
 * by its running index. GridCell filters both passes, so count and index agree.
 */
#include "uifw/widgets/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "uifw/RectTransform.h"

namespace uifw {

namespace {

RectTransform* GridCell(engine::Transform* child) {
    return child->gameObject().activeSelf() ? child->gameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

int GridLayout::Columns() const {
    const auto size = RectTransform::ReferenceSizeOf(gameObject());
    const float width = size ? size->x : 0;
    // A row of n cells has n - 1 gaps, so one spacing is added to the width before dividing: width
    // 320, cells 100, spacing 10 give 330 / 110 = 3.
    const float step = cellSize.x + spacing.x;
    return step > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing.x) / step))) : 1;
}

void GridLayout::Update() { Arrange(); }

void GridLayout::Arrange() {
    int cells = 0;
    for (engine::Transform* child : transform().children()) cells += GridCell(child) != nullptr;
    // With no cells, columns would be 0 and the division below would fail.
    if (cells == 0) return;
    const int columns = std::min(Columns(), cells);
    const int rows = (cells + columns - 1) / columns;
    const float blockHeight = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    int at = 0;
    for (engine::Transform* child : transform().children()) {
        RectTransform* cell = GridCell(child);
        if (!cell) continue;
        const int row = at / columns, column = at % columns;
        // The last row, if short, is centred on its own.
        const int inRow = std::min(columns, cells - row * columns);
        const float rowWidth = static_cast<float>(inRow) * cellSize.x + static_cast<float>(inRow - 1) * spacing.x;
        cell->anchorMin = cell->anchorMax = cell->pivot = {0.5f, 0.5f};
        cell->sizeDelta = cellSize;
        cell->maxSize = {0, 0};
        // Offsets run from the centre to each cell's middle: two 100-wide cells spaced 10 sit at x
        // -55 and 55.
        cell->anchoredPosition = {
            -rowWidth / 2 + static_cast<float>(column) * (cellSize.x + spacing.x) + cellSize.x / 2,
            blockHeight / 2 - static_cast<float>(row) * (cellSize.y + spacing.y) - cellSize.y / 2};
        ++at;
    }
}

}  // namespace uifw
