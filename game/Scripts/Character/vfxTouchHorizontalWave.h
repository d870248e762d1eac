#pragma once
// A tap effect a template can carry (no code creates it): a band that sweeps sideways once and hits each house
// whose recorded position it passes over, once per sweep.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Scripts/City/HousesDistances.h"

namespace Engine
{
class GameObject;
}

class vfxTouchHorizontalWave : public Engine::Behaviour
{
public:
    float waveLength = 2.0f;
    bool isLeftMoving = false;
    /// Seconds of the sweep.
    float speedMoving = 1.0f;
    Engine::Vector3 currentPosition{};

    /// Scene data: the two corners of the hit rectangle.
    void SetSpan(Engine::GameObject* p0, Engine::GameObject* p1);
    /// One hit on the first listed house inside the span (the repeating "RefreshDMG").
    void RefreshDMG();
    /// Builds a distance list from here and drops it.
    void GetHousePosition();

protected:
    void OnBegin() override;

private:
    Engine::Ref<Engine::GameObject> _p0;
    Engine::Ref<Engine::GameObject> _p1;
    HousesDistances _housesDistances;
};
