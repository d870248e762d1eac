/*
 * Arranges children in a row by overriding the four layout pass hooks, while the base class holds
 * the spacing, sizing and order options from the def.
 */
#pragma once
// Children side by side, left to right.
#include "Engine/Ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::Ui
{
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
public:
    explicit HorizontalLayoutGroup(const LinearLayoutDef& def = {}) : HorizontalOrVerticalLayoutGroup(def) {}
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};
} // namespace Engine::Ui
