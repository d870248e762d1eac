#pragma once
// The trips of the two vehicles: from the 8th level on, a white vehicle comes while a house is down and more
// than one stands; a black one follows each white trip while the main house stands. Named timers in game time.
#include <cstdint>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
}
class BlackVehicle;
class Vehicle;
class WhiteVehicle;

class VehicleController : public Engine::Behaviour
{
public:
    static constexpr const char* StartVehiclesTimer = "StartVehicles";
    static constexpr float FirstTry = 0.2f;
    static constexpr float TryPeriod = 2.0f;

    struct State
    {
        /// A white vehicle has been sent and no vehicle has come back since.
        bool isMovingWhiteVehicle = false;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();
    static bool IsMovingWhiteVehicle() { return Own().isMovingWhiteVehicle; }

    void StartVehicles();
    void StartWhiteVehicle();
    void StartBlackVehicle();
    void RunWhiteVehicle() { StartWhiteVehicle(); }
    bool IsNeedSpawnWhiteVehicle() const;
    void OnEndGame();
    /// Puts the controller at its own x and the y of the object tagged "BlockPost" plus the offset.
    void SetGatesPosition(Engine::Vector3 startPosition, Engine::Vector3 endPosition);

    /// Scene data.
    void SetVehicles(WhiteVehicle* white, BlackVehicle* black);
    void SetPoints(Engine::GameObject* start, Engine::GameObject* targetWhite, Engine::GameObject* end);
    WhiteVehicle* GetWhiteVehicle() const;
    BlackVehicle* GetBlackVehicle() const;
    int spawnAfterCountDestroyingCity = 7;
    int spawnAfterXSecondsOfStart = 15;
    float timeBetweenSpawnVehicles = 5.0f;
    float gatesVerticalOffset = 5.0f;

protected:
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;

private:
    /// The street of the city now standing: the points and the vehicles' crowd path follow it.
    void FollowCityStreet();

    Engine::Ref<WhiteVehicle> _whiteVehicle;
    Engine::Ref<BlackVehicle> _blackVehicle;
    Engine::Ref<Engine::GameObject> _startPoint;
    Engine::Ref<Engine::GameObject> _targetPoinWhiteVehicle;
    Engine::Ref<Engine::GameObject> _endPoint;
    bool _listening = false;
};
