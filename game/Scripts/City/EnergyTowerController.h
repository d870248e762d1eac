#pragma once
// An energy tower beside the city, fed by a group of its houses: its energy line blinks while any of them lives,
// its windows go dark as they die, and it takes the destroyed look when the last one falls. It does not affect
// the main house's shield.
#include <memory>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine
{
class SpriteRenderer;
}
class BuildingRendererModule;
class HouseController;
class HousesWindowsController;

class EnergyTowerController : public Engine::Behaviour
{
public:
    static constexpr float LineBlinkingTime = 0.75f;

    /// Counts the linked houses with HP, darkens the windows to the dead share and returns the count.
    int UpdateLinkedHousesCount(bool onStart);
    void OnHouseKilled(HouseController& house);
    void StartEnergyLineBlinking(bool withCheck);
    void StopEnergyLineBlinking(bool isLastBlink);
    void OnHitBlink() {}

    /// Scene data.
    void SetParts(Engine::SpriteRenderer* tower, Engine::SpriteRenderer* energyLine, HousesWindowsController* windows);
    void AddLinkedHouse(HouseController& house);
    bool IsDestroyedLook() const { return _destroyedLook; }
    size_t LinkedHousesCount() const { return _linkedHouses.size(); }
    HousesWindowsController* WindowsController() const;
    float _maxBlinking = 1.0f;
    float _minBlinking = 0.35f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetDestroyedLook(bool destroyed);

    Engine::Ref<Engine::SpriteRenderer> _energyLineRenderer;
    std::vector<Engine::Ref<HouseController>> _linkedHouses;
    Engine::Ref<HousesWindowsController> _windowsController;
    Engine::Ref<Engine::SpriteRenderer> _towerRenderer;
    std::shared_ptr<BuildingRendererModule> _towerRendererModule;
    Engine::Sequence _lineBlinkingSequence;
    Engine::Sequence _energyOrbSequence;
    int _savedHousesCount = 0;
    bool _destroyedLook = false;
};
