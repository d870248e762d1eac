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
    if (ParticleSystem* system = particles())
        system->SetDrawnByCanvas(false);
}

void ParticleGraphic::Draw(Painter& painter, const GraphicDrawContext& context)
{
    const ParticleSystem* system = particles();
    const Rect& rect = context.localRect;
    if (!system || rect.width <= 0.0f || rect.height <= 0.0f)
        return;
    const Quad& q = context.quad;
    const Vector2 origin = q.corners[0];
    const Vector2 alongX = (q.corners[1] - q.corners[0]) * (1.0f / rect.width);
    const Vector2 alongY = (q.corners[3] - q.corners[0]) * (1.0f / rect.height);
    const Vector2 root{rect.width * _rootPivot.x, rect.height * _rootPivot.y};
    const float unit = _unitSize;
    system->DrawMapped(
        painter,
        [&](Vector2 model) {
            const Vector2 local = root + model * unit;
            return origin + alongX * local.x + alongY * local.y;
        },
        unit * context.pixelScale.x, drawColor());
}
} // namespace Engine::Ui
