#include "Scripts/City/CityLayers.h"

#include "Engine/Physics2D.h"

namespace City::CityLayers
{
void ConfigureCollisions()
{
    for (int layer = 0; layer < 32; ++layer)
        Engine::Physics2D::IgnoreLayerCollision(HouseDamage, layer, layer != Engine::Layers::IgnoreRaycast);
    Engine::Physics2D::IgnoreLayerCollision(Engine::Layers::IgnoreRaycast, Engine::Layers::Default, true);
    // Effects are no target of one another: overlapping waves would otherwise pair up at every step for nothing.
    Engine::Physics2D::IgnoreLayerCollision(Engine::Layers::IgnoreRaycast, Engine::Layers::IgnoreRaycast, true);
    for (int layer = 0; layer < 32; ++layer)
    {
        Engine::Physics2D::IgnoreLayerCollision(WayPoints, layer, layer != CrowdWalker);
        Engine::Physics2D::IgnoreLayerCollision(CrowdWalker, layer, layer != WayPoints);
    }
}
} // namespace City::CityLayers
