#pragma once
// How a house drives its optional parts: window lights, health bar, renderer look, ghost visitors, lantern, and
// the tap attack a tapped house hands its touch to. Each part is skipped when the house has none.
#include "Engine/Math.h"

class HouseController;

class HouseVisualsLink
{
public:
    static void OnHouseCreated(HouseController& house);
    static void OnHouseEnabled(HouseController& house);
    static void OnHouseDisabled(HouseController& house);
    /// Windows blink then go dark by HP; health bar hidden; lantern off.
    static void OnHouseDied(HouseController& house);
    /// Destroyed look; ghost visitors appear.
    static void OnHouseKilledLook(HouseController& house);
    static void OnHPChanged(HouseController& house);
    static void OnResurrected(HouseController& house);
    static void OnHealed(HouseController& house);
    static void IlluminateBySunrise(HouseController& house, float duration);
};
