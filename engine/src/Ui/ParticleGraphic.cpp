/*
 * Draws the particle system on the same game object as a canvas graphic, marking it as drawn by
 * the canvas while this component is enabled.
 */
#include "Engine/Ui/ParticleGraphic.h"

#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"

namespace Engine::Ui
{
ParticleGraphic::ParticleGraphic(const ParticleGraphicDef& def)
    : Graphic(Color::white(), false), _unitSize(def.unitSize), _rootPivot(def.rootPivot)
{
}

ParticleSystem* ParticleGraphic::particles() const { return gameObject().GetComponent<ParticleSystem>(); }

void ParticleGraphic::OnEnable()
{
    if (ParticleSystem* system = particles())
    {
        // World coordinates mean nothing inside a canvas: the particles move in the element's own space.
        system->main().worldSpace = false;
        system->SetDrawnByCanvas(true);
    }
}

void ParticleGraphic::OnDisable()
{
    // Only the drawing flag is handed back; the system stays in local space.
    if (ParticleSystem* system = particles())
        system->SetDrawnByCanvas(false);
}

void ParticleGraphic::Draw(Painter& painter, const GraphicDrawContext& context)
{
    const ParticleSystem* system = particles();
    // The placement ties particle units to canvas pixels through the root pivot and unit size. If
    // none can be made, nothing is drawn.
    const std::optional<RectPlacement> place = RectPlacement::Of(context, _rootPivot, _unitSize);
    if (!system || !place)
        return;
    system->DrawMapped(painter, *place, place->pixelsPerUnit(), drawColor());
}
} // namespace Engine::Ui
