/*
 * Finds the circle's sprite at creation and its own at begin, then compares their boxes on
 * request; until both are known the answer is no.
 */
#include "Scripts/PlayerMainLocation/DeterminantFogWar.h"

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/PlayerMainLocation/FogWar.h"

namespace PlayerMainLocation::Buildings
{
void DeterminantFogWar::OnCreate()
{
    if (Engine::Scene* scene = gameObject().scene())
        for (FogWar* fog : scene->FindComponents<FogWar>(true))
        {
            _fogWar = fog->Sprite();
            break;
        }
}

void DeterminantFogWar::OnBegin()
{
    _rect = GetComponent<Engine::SpriteRenderer>();
    if (auto* rect = _rect.Get())
        _boundsBuilding = rect->bounds();
}

bool DeterminantFogWar::IsInsideCircle() const
{
    const Engine::SpriteRenderer* fog = _fogWar.Get();
    const Engine::SpriteRenderer* rect = _rect.Get();
    if (!fog || !rect || !fog->isVisible())
        return false;
    // Both boxes are read anew on every call, so a circle that has grown since counts at its
    // present size.
    const Engine::Rect a = fog->bounds();
    const Engine::Rect b = rect->bounds();
    // Both axes must overlap: x spans 0 to 4 and 4 to 6 pass, as 0 <= 6 and 4 <= 4.
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

void DeterminantFogWar::CheckIntersectsSprites(const std::function<void()>& action)
{
    if (IsInsideCircle() && action)
        action();
}
} // namespace PlayerMainLocation::Buildings
