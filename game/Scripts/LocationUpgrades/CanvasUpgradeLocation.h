#pragma once
// The location-upgrade canvas of the dream-location scene on screen. Only what the game state reads: the static
// instance (the canvas created last, absent once its scene is gone) and the location it shows.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Core/SCENES_TYPE.h"

class CanvasUpgradeLocation : public Engine::Behaviour
{
public:
    static CanvasUpgradeLocation* Instance() { return _instance.Get(); }
    static void ResetForTests() { _instance = {}; }

    SCENES_TYPE sceneType = SCENES_TYPE::NONE;

protected:
    void OnCreate() override { _instance = Engine::Ref<CanvasUpgradeLocation>(this); }

private:
    static inline Engine::Ref<CanvasUpgradeLocation> _instance;
};
