#pragma once
// The house-strength bar of the opening scene: the fill's local x scale is the remaining share.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
}

namespace FirstScene
{
class SimpleSelector : public Engine::Behaviour
{
public:
    /// The bar's fill; its local scale becomes (percentFilling, 0.8, 0).
    Engine::Ref<Engine::GameObject> _slider;

    void RefreshHP(float percentFilling);
};
} // namespace FirstScene
