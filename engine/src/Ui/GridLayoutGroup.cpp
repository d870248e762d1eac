/*
 * Arranges children in a grid of equal cells, reporting the space it wants and then placing each
 * child. The horizontal calculation collects the children, and the other passes reuse that list,
 * so it has to run first. Sizes are set in the horizontal pass, while both coordinates are set in
 * the vertical pass, once the rect's width and height can both be read.
 */
#include "Engine/Ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Ui/RectTransform.h"

namespace Engine::Ui
{
void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    CollectChildren();
    int count = static_cast<int>(_rectChildren.size());
    // Raising the constraint to at least 1 keeps the divisions by it valid.
    int n = std::max(1, _def.constraintCount);
    int minColumns, preferredColumns;
    // With fixed rows the columns are a rounded-up quotient: 7 children in 3 rows give ceil(2.333
    // - 0.001) = 3. The small subtraction stops float error from pushing an exact quotient up to
    // the next integer.
    if (_def.constraint == GridConstraint::FixedColumnCount)
        minColumns = preferredColumns = n;
    else if (_def.constraint == GridConstraint::FixedRowCount)
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(n) - 0.001f));
    else
    {
        // A flexible grid can shrink to one column but prefers a nearly square shape: 10 children
        // give ceil(3.16) = 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float step = _def.cellSize.x + _def.spacing.x;
    // Each step includes a gap, but n cells have n - 1 gaps, so one spacing is taken off. Cells of
    // 100 with spacing 10 in 3 columns need 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(_padding.horizontal() + step * static_cast<float>(minColumns) - _def.spacing.x,
                          _padding.horizontal() + step * static_cast<float>(preferredColumns) - _def.spacing.x, -1.0f,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    int count = static_cast<int>(_rectChildren.size());
    int n = std::max(1, _def.constraintCount);
    int minRows;
    if (_def.constraint == GridConstraint::FixedColumnCount)
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(n) - 0.001f));
    else if (_def.constraint == GridConstraint::FixedRowCount)
        minRows = n;
    else
    {
        // The row count depends on the width the rect has now, so the width must be settled before
        // this pass. Width 320 without padding, cell 100 and spacing 10 fit floor(330.001 / 110) =
        // 3 columns, and 7 children then need 3 rows.
        float width = ownRect().rect().width;
        int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - _padding.horizontal() + _def.spacing.x + 0.001f) /
                                                    (_def.cellSize.x + _def.spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    float minSpace =
        _padding.vertical() + (_def.cellSize.y + _def.spacing.y) * static_cast<float>(minRows) - _def.spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    int count = static_cast<int>(_rectChildren.size());
    if (axis == 0)
    {
        // The horizontal pass only sizes the cells; positions follow in the vertical pass.
        for (RectTransform* child : _rectChildren)
        {
            // Both anchors sit on the top-left corner; with the anchors on one point, sizeDelta is
            // the child's size itself.
            if (child->anchorMin() != Vector2{0.0f, 1.0f})
                child->SetAnchorMin({0.0f, 1.0f});
            if (child->anchorMax() != Vector2{0.0f, 1.0f})
                child->SetAnchorMax({0.0f, 1.0f});
            if (child->sizeDelta() != _def.cellSize)
                child->SetSizeDelta(_def.cellSize);
        }
        return;
    }
    Rect r = ownRect().rect();
    int n = std::max(1, _def.constraintCount);
    int cellCountX = 1, cellCountY = 1;
    auto fit = [](float space, float padding, float cell, float spacing) {
        // A step of zero or less cannot be divided by, so the count becomes huge and is later
        // clamped to the number of children. A quarter of the int maximum leaves room for the
        // addition in ceilDiv.
        if (cell + spacing <= 0.0f)
            return std::numeric_limits<int>::max() / 4;
        return std::max(1, static_cast<int>(std::floor((space - padding + spacing + 0.001f) / (cell + spacing))));
    };
    if (_def.constraint == GridConstraint::FixedColumnCount)
    {
        cellCountX = n;
        if (count > cellCountX)
            cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    }
    else if (_def.constraint == GridConstraint::FixedRowCount)
    {
        cellCountY = n;
        if (count > cellCountY)
            cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    }
    else
    {
        cellCountX = fit(r.width, _padding.horizontal(), _def.cellSize.x, _def.spacing.x);
        cellCountY = fit(r.height, _padding.vertical(), _def.cellSize.y, _def.spacing.y);
    }
    // The corner value holds two flips: its remainder by 2 mirrors columns and its half mirrors
    // rows, so 3 mirrors both.
    int cornerX = static_cast<int>(_def.startCorner) % 2;
    int cornerY = static_cast<int>(_def.startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    auto ceilDiv = [](int a, int b) { return b > 0 ? (a + b - 1) / b : 1; };
    if (_def.startAxis == GridAxis::Horizontal)
    {
        // Wrapping uses the full column count, while actualX and actualY cover just the cells in
        // use. Two children in 5 columns give actualX = 2, so alignment works on a block two cells
        // wide.
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, std::max(1, count));
        actualY = std::clamp(cellCountY, 1, std::max(1, ceilDiv(count, cellsPerMainAxis)));
    }
    else
    {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, count));
        actualX = std::clamp(cellCountX, 1, std::max(1, ceilDiv(count, cellsPerMainAxis)));
    }
    Vector2 required{static_cast<float>(actualX) * _def.cellSize.x + static_cast<float>(actualX - 1) * _def.spacing.x,
                     static_cast<float>(actualY) * _def.cellSize.y + static_cast<float>(actualY - 1) * _def.spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i)
    {
        int px, py;
        if (_def.startAxis == GridAxis::Horizontal)
        {
            // With 3 cells per row, child 4 lands in column 1 of row 1, counted from zero.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        }
        else
        {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirroring stays inside the used block: with actualX = 3, column 0 becomes 2.
        if (cornerX == 1)
            px = actualX - 1 - px;
        if (cornerY == 1)
            py = actualY - 1 - py;
        RectTransform& child = *_rectChildren[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_def.cellSize.x + _def.spacing.x) * static_cast<float>(px),
                          _def.cellSize.x, 1.0f);
        SetChildAlongAxis(child, 1, start.y + (_def.cellSize.y + _def.spacing.y) * static_cast<float>(py),
                          _def.cellSize.y, 1.0f);
    }
}
} // namespace Engine::Ui
