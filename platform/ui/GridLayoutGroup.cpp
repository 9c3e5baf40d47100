/*
 * Places active children in equal cells, row by row from the top left, after choosing a column
 * count and aligning the whole block.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace eng {

void GridLayoutGroup::Arrange(RectTransform& self) {
    const int n = ForActiveChildren(self, [](RectTransform&, int) {});
    if (n == 0) return;
    const Vector2 inner = InnerSize(self);
    int columns = 1;
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up: 10 children in 4 rows need (10 + 3) / 4 = 3 columns.
        columns = (n + count - 1) / count;
    } else if (cellSize.x + spacing.x > 0.0f) {
        // The last column needs no gap after it, hence the extra spacing: 320 wide with cells of
        // 100 and gaps of 10 gives 330 / 110 = 3.
        columns = std::max(1, static_cast<int>(std::floor((inner.x + spacing.x) / (cellSize.x + spacing.x))));
    }
    columns = std::min(columns, n);
    const int rows = (n + columns - 1) / columns;
    const Vector2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    const Vector2 offset = AlignOffset(inner, block);
    ForActiveChildren(self, [&](RectTransform& c, int i) {
        const int col = i % columns, row = i / columns;
        Place(c, padding.left + offset.x + col * (cellSize.x + spacing.x),
              padding.top + offset.y + row * (cellSize.y + spacing.y), cellSize);
    });
}

}  // namespace eng
