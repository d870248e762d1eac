#pragma once
// The terrible tree's damage wave: the city's houses, nearest to the tree first, lose HP a few at a time, one
// group per step, and each one hit becomes the attacked house.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Scripts/City/HousesDistances.h"

class CityController;

namespace Effects
{
class TreeWaveAttack
{
public:
    /// Lists every house of the city by its x/y distance from the tree, nearest first, and runs the wave as a
    /// timed routine on `host` (which it outlives at most by one step). No city: nothing. An affected-houses
    /// count below 1 is logged as out of range and starts nothing.
    static Engine::RoutineHandle WaveAttack(Engine::Behaviour& host, CityController* city, Engine::Vector3 treePosition,
                                            float waveStepDuration, double damage, float maxDistance,
                                            int affectedHousesPerStep);

    /// Steps of `affectedHousesPerStep` entries: each living house within maxDistance loses `damage` through
    /// the roster (the main house is spared while another lives) and, still standing, is selected; a full step
    /// is followed by a wait of waveStepDuration s of game time; the routine ends one frame after the list.
    static Engine::Routine WaveAttackRoutine(Engine::Ref<CityController> city, std::vector<HouseDistance> houses,
                                             float waveStepDuration, double damage, float maxDistance,
                                             int affectedHousesPerStep);
};
} // namespace Effects
