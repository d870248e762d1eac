/*
 * Arranges children in a grid of equally sized cells and reports the grid's own size to its
 * parent. The layout pass works on the horizontal axis before the vertical one, and both SetLayout
 * overrides go through SetCellsAlongAxis, told apart by axis 0 or 1. The setters only store into
 * _def and start no layout, so a change shows once a later pass runs.
 */
#pragma once
// Children in cells of one size, row by row or column by column.
#include "Engine/Ui/LayoutGroup.h"

namespace Engine::Ui
{
enum class GridCorner
{
    UpperLeft,
    UpperRight,
    LowerLeft,
    LowerRight,
};
enum class GridAxis
{
    Horizontal,
    Vertical,
};
enum class GridConstraint
{
    /// As many columns as fit the width.
    Flexible,
    FixedColumnCount,
    FixedRowCount,
};

struct GridLayoutDef
{
    RectOffset padding = {};
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing = {};
    GridCorner startCorner = GridCorner::UpperLeft;
    /// Fill rows first (horizontal) or columns first.
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    /// Columns or rows for the fixed constraints (at least 1).
    int constraintCount = 2;
};

class GridLayoutGroup final : public LayoutGroup
{
public:
    // Padding and alignment are copied into the base, whose setters change only the base's copies;
    // after construction read _padding and _childAlignment, not the fields of the same purpose in
    // _def.
    explicit GridLayoutGroup(const GridLayoutDef& def = {}) : LayoutGroup(def.padding, def.childAlignment), _def(def) {}
    Vector2 cellSize() const { return _def.cellSize; }
    void SetCellSize(Vector2 value) { _def.cellSize = value; }
    Vector2 spacing() const { return _def.spacing; }
    void SetSpacing(Vector2 value) { _def.spacing = value; }
    GridCorner startCorner() const { return _def.startCorner; }
    void SetStartCorner(GridCorner value) { _def.startCorner = value; }
    GridAxis startAxis() const { return _def.startAxis; }
    void SetStartAxis(GridAxis value) { _def.startAxis = value; }
    GridConstraint constraint() const { return _def.constraint; }
    void SetConstraint(GridConstraint value) { _def.constraint = value; }
    int constraintCount() const { return _def.constraintCount; }
    // Raises anything below 1 to 1, so 0 or -3 is stored as 1 and 4 stays 4.
    void SetConstraintCount(int value) { _def.constraintCount = value < 1 ? 1 : value; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    GridLayoutDef _def;
};
} // namespace Engine::Ui
