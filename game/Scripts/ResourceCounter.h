#pragma once
// The HUD counter of one currency. Until the HUD exists no scene holds a counter: GetCounterInstance answers
// none, so the currency operations' refreshes do nothing.
#include "Engine/Behaviour.h"
#include "Scripts/Utils/ResourceType.h"

class ResourceCounter : public Engine::Behaviour
{
public:
    /// The counter of that currency in the current scene, or null.
    static ResourceCounter* GetCounterInstance(Utils::ResourceType type);

    void Refresh();
    void RefreshAnimated();
};
