#pragma once
// The black vehicle: drives in, stops, lets out 3 or 4 passengers and drives on. Tapped while it drives in, it
// stops where it is, pays and lets its passengers out there: once per trip.
#include "Scripts/Entities/Vehicle.h"

class BlackVehicle : public Vehicle
{
public:
    static constexpr float StopAfterTap = 0.75f;
    static constexpr float PassengersLeaveTime = 5.0f;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void ComeToCity() override;
    void StopInCity() override;
    /// The reward of a tapped black vehicle.
    void LaunchFears();

    bool IsKilled() const { return _isKilled; }
    /// True while it drives in: the only time a tap counts.
    bool IsDrivingIn() const { return _isDrivingIn; }

private:
    bool _isKilled = false;
    bool _isDrivingIn = false;
    bool _passengersOut = false;
};
