/*
 * Runs the shared layout helpers on axis 0 and axis 1. Children are collected only in the
 * horizontal input pass, so it must come first.
 */
#include "Engine/Ui/VerticalLayoutGroup.h"

namespace Engine::Ui
{
void VerticalLayoutGroup::CalculateLayoutInputHorizontal()
{
    CollectChildren();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }
} // namespace Engine::Ui
