#pragma once
// Draws the SkeletonView on the same object inside a canvas: the skeleton is placed by the element's rectangle
// (its root at the rectangle's centre, one skeleton unit = `unitSize` canvas units) and sorted with the canvas
// like any image. While it is enabled the world pass leaves the skeleton to it.
#include "Engine/Object.h"
#include "Engine/Ui/Graphic.h"

namespace Engine
{
class SkeletonView;
}

namespace Engine::Ui
{
struct SkeletonGraphicDef
{
    /// Canvas units per skeleton unit.
    float unitSize = 100.0f;
    /// Where the skeleton's root sits in the rectangle (0..1; default the centre).
    Vector2 rootPivot{0.5f, 0.5f};
};

class SkeletonGraphic : public Graphic
{
public:
    explicit SkeletonGraphic(const SkeletonGraphicDef& def = {});

    float unitSize() const { return _unitSize; }
    void SetUnitSize(float value) { _unitSize = value; }
    /// The skeleton drawn (the one on the same object unless set).
    SkeletonView* skeleton() const;
    void SetSkeleton(SkeletonView* skeleton);

    void Draw(Painter& painter, const GraphicDrawContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _unitSize;
    Vector2 _rootPivot;
    Ref<SkeletonView> _skeleton;
};
} // namespace Engine::Ui
