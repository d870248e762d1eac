#pragma once
// The white vehicle: drives to its stop, and either waits 2 s and backs out (the main house stands) or lets
// out healers for the fallen houses first. It leaves the scene when the city falls.
#include "Scripts/Entities/Vehicle.h"

class WhiteVehicle : public Vehicle
{
public:
    static constexpr float StandingTime = 2.0f;

    void ComeToCity() override;
    void StopInCity() override;
    /// Debug: healers now.
    void SpawnHuman() { SpawnWhiteCrow(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEndGame();
    bool _listening = false;
};
