#pragma once
// A floating experience number that rises and disappears (nothing in the game makes one).
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class WorldText;
}

class ExpItemController : public Engine::Behaviour
{
public:
    /// Writes the whole part of `exp`, places the number and lets it rise by the offset.
    void Setup(double exp, Engine::Vector3 startPosition);

    void SetText(Engine::WorldText* text);
    float _disappearingTime = 1.0f;
    float _deltaYPosition = 1.0f;

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::WorldText> _txtExpQuantity;
    Engine::Vector3 _startPosition{};
};
