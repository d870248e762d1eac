#pragma once
// The shared part of the horizontal and vertical layout groups.
#include "Engine/Ui/LayoutGroup.h"

namespace Engine::Ui
{
struct LinearLayoutDef
{
    RectOffset padding = {};
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    /// Hand out the spare space to children (each counts as flexible 1 at least).
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    /// Set the children's sizes from their layout sizes; off, their own sizes are kept.
    bool childControlWidth = true;
    bool childControlHeight = true;
    /// Count the children's scale in their sizes.
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    /// Last child first.
    bool reverseArrangement = false;
};

/// Children in a row (horizontal) or a column (vertical, from the top), sized between their minimum and
/// preferred sizes by the space there is, plus their share of the flexible space.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float spacing() const { return _def.spacing; }
    void SetSpacing(float value) { _def.spacing = value; }
    bool childForceExpandWidth() const { return _def.childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { _def.childForceExpandWidth = value; }
    bool childForceExpandHeight() const { return _def.childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { _def.childForceExpandHeight = value; }
    bool childControlWidth() const { return _def.childControlWidth; }
    void SetChildControlWidth(bool value) { _def.childControlWidth = value; }
    bool childControlHeight() const { return _def.childControlHeight; }
    void SetChildControlHeight(bool value) { _def.childControlHeight = value; }
    bool childScaleWidth() const { return _def.childScaleWidth; }
    void SetChildScaleWidth(bool value) { _def.childScaleWidth = value; }
    bool childScaleHeight() const { return _def.childScaleHeight; }
    void SetChildScaleHeight(bool value) { _def.childScaleHeight = value; }
    bool reverseArrangement() const { return _def.reverseArrangement; }
    void SetReverseArrangement(bool value) { _def.reverseArrangement = value; }

protected:
    HorizontalOrVerticalLayoutGroup(const LinearLayoutDef& def)
        : LayoutGroup(def.padding, def.childAlignment), _def(def)
    {
    }
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool childForceExpand, float& min,
                       float& preferred, float& flexible) const;
    LinearLayoutDef _def;
};
} // namespace Engine::Ui
