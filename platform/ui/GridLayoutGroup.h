#pragma once
// Puts the active children in cells of cellSize, row by row from the top left; as many
// columns as fit the width (Flexible), or a fixed number of columns or rows. The block of
// cells is placed by childAlignment.
#include "platform/ui/LayoutGroup.h"

namespace eng {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100.0f};
    Vector2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void Arrange(RectTransform& self) override;
};

}  // namespace eng
