#pragma once
// Children one below the other, top to bottom.
#include "Engine/Ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::Ui
{
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
public:
    explicit VerticalLayoutGroup(const LinearLayoutDef& def = {}) : HorizontalOrVerticalLayoutGroup(def) {}
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};
} // namespace Engine::Ui
