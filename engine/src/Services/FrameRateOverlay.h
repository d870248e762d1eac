#pragma once
// Draws the frame-rate monitor's reading over everything.
#include "Engine/Behaviour.h"
#include "Engine/Rendering.h"

namespace Engine
{
class FrameRateOverlay final : public Behaviour, public IDrawable
{
public:
    SortKey sortKey() const override;
    void Draw(Painter& painter, const Camera& camera) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
} // namespace Engine
