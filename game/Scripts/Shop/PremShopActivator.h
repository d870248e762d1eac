#pragma once
// Switches a shop object of the scene on from the sixth level of the world map (0.25 s after it starts); it
// never switches it off.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
}

namespace Shop
{
class PremShopActivator : public Engine::Behaviour
{
public:
    // Scene data.
    Engine::Ref<Engine::GameObject> _premShop;

    void TryActivatePremShop();

protected:
    void OnBegin() override;
};
} // namespace Shop
