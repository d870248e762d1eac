#pragma once
// Draws the ParticleSystem on the same object inside a canvas: the particles live in the element's own space
// (their origin at the rectangle's `rootPivot`, one particle unit = `unitSize` canvas units) and are sorted with
// the canvas like any image. While it is enabled the world pass leaves the particles to it.
#include "Engine/Object.h"
#include "Engine/Ui/Graphic.h"

namespace Engine
{
class ParticleSystem;
}

namespace Engine::Ui
{
struct ParticleGraphicDef
{
    /// Canvas units per particle unit.
    float unitSize = 100.0f;
    /// Where the particles' origin sits in the rectangle (0..1; default the centre).
    Vector2 rootPivot{0.5f, 0.5f};
};

class ParticleGraphic : public Graphic
{
public:
    explicit ParticleGraphic(const ParticleGraphicDef& def = {});

    float unitSize() const { return _unitSize; }
    void SetUnitSize(float value) { _unitSize = value; }
    /// The particle system drawn: the one on the same object.
    ParticleSystem* particles() const;

    void Draw(Painter& painter, const GraphicDrawContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _unitSize;
    Vector2 _rootPivot;
};
} // namespace Engine::Ui
