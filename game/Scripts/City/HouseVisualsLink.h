#pragma once
// How a house's optional parts follow it: window lights, health bar, renderer look, ghost visitors and lantern.
// It sits on the house's object, after the HouseController, and listens to the house's events; each part is
// skipped when the house has none.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

class HouseController;

class HouseVisualsLink : public Engine::Behaviour
{
protected:
    /// Binds to the house on this object and shows its starting look (a dead house starts dark).
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Windows blink then go dark by HP; health bar hidden; lantern off; destroyed look; ghost visitors appear.
    void OnHouseKilled(HouseController& house);
    void OnHPChanged(HouseController& house);
    void OnResurrected(HouseController& house);
    void OnHealed();
    void ShowStartLook(HouseController& house);
    void Subscribe(bool subscribe);

    Engine::Ref<HouseController> _house;
    bool _subscribed = false;
};
