/*
 * Lays children out in a row through the shared axis code; the horizontal calculation collects the
 * children that the other passes use.
 */
#include "Engine/Ui/HorizontalLayoutGroup.h"

namespace Engine::Ui
{
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal()
{
    CollectChildren();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }
} // namespace Engine::Ui
