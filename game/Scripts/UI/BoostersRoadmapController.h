#pragma once
// The world map's panel of owned booster counts; the cinema flies its rewards to the three counters. This is the
// bare panel the cinema needs: it draws nothing yet and has no counters to fly to.
#include "Engine/Behaviour.h"

namespace Engine
{
class GameObject;
}

class BoostersRoadmapController : public Engine::Behaviour
{
public:
    /// Redraws the three counts.
    void RefreshAllBoosters() {}
    /// The counters' objects the icons fly to; null while the panel has none.
    Engine::GameObject* Eye() const { return nullptr; }
    Engine::GameObject* MultiShot() const { return nullptr; }
    Engine::GameObject* Raven() const { return nullptr; }
};
