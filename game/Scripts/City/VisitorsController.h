#pragma once
// The ghosts that haunt a ruined house: static ones fade in around it, moving ones drift to the nearest other
// ruin, rest, and drift back, over and over. Healed back to life, or on a replay of the city, they fade away.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

class GhostVisitor;
class HouseController;

class VisitorsController : public Engine::Behaviour
{
public:
    static constexpr float VisitorFadingDuration = 1.0f;
    static constexpr float VisitorSourceAlpha = 0.7f;
    static constexpr float MovableVisitorStartDelay = 1.5f;
    static constexpr float HouseFindingTimeout = 10.0f;
    static constexpr float MovableVisitorResting = 5.0f;
    /// Seconds a ghost takes from one ruin to the other.
    static constexpr float TravelTime = 5.0f;

    void SpawnVisitors(HouseController& sourceHouse);
    /// Hidden; with resetPositions the moving ghosts are put back at their house at once.
    void HideVisitors(bool resetPositions);
    bool IsNotSourceAndDead(const std::pair<HouseController*, float>& houseAndDistance) const;

    /// Scene data.
    void AddStaticVisitor(GhostVisitor& visitor);
    void AddMovableVisitor(GhostVisitor& visitor);
    const std::vector<Engine::Ref<GhostVisitor>>& MovableVisitors() const { return _movableVisitors; }
    const std::vector<Engine::Ref<GhostVisitor>>& StaticVisitors() const { return _staticVisitors; }
    HouseController* Neighbour() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine MovingBetweenHouses(Engine::Ref<GhostVisitor> movableVisitor);
    void OnCityRebirth();
    void KillVisitorTweens();

    std::vector<Engine::Ref<GhostVisitor>> _staticVisitors;
    std::vector<Engine::Ref<GhostVisitor>> _movableVisitors;
    Engine::Ref<HouseController> _sourceHouse;
    Engine::Ref<HouseController> _neighbour;
    bool _listening = false;
};
