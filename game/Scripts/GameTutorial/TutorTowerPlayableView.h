#pragma once
// The towers story's mini-scene. Page 1: the tower's beam pulses over the house it shields. Page 2: waves hit
// the house while humans walk in, until it falls and the tower goes dark. Page 3: the castle's shield and beam
// fade and a hand taps the castle, whose bar drops by 0.05 five times a cycle (5.4 s, ending at 0.75).
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Image;
}
} // namespace Engine

namespace GameTutorial
{
class TutorTowerPlayableView : public Engine::Behaviour
{
public:
    Engine::Ref<Engine::GameObject> houseHand;
    Engine::Ref<Engine::GameObject> castleHand;
    std::vector<Engine::Ref<Engine::GameObject>> blackHumans;
    std::vector<Engine::Ref<Engine::Ui::Image>> houseWindows;
    std::vector<Engine::Ref<Engine::Ui::Image>> towerWindows;
    std::vector<Engine::Ref<Engine::GameObject>> waves;
    Engine::Ref<Engine::Ui::Image> house;
    Engine::Ref<Engine::Ui::Image> tower;
    Engine::Ref<Engine::Ui::Image> castle;
    Engine::Ref<Engine::Ui::Image> houseHP;
    Engine::Ref<Engine::Ui::Image> castleHP;
    Engine::Ref<Engine::Ui::Image> shield;
    Engine::Ref<Engine::Ui::Image> powerLine;

    void ShowFirstTutorScene();
    void ShowSecondTutorScene();
    void ShowThirdTutorScene();
    /// The house drawn alive (lit) or fallen.
    void SetHouseAlive(bool alive);

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    Engine::Routine HouseRoutine();
    Engine::Routine CastleRoutine();
    void PulsePowerLine();
    void Wave(size_t index);
    void Walk(size_t index);
    void LightWindows(std::vector<Engine::Ref<Engine::Ui::Image>>& windows, bool lit);
    void StopLooks();

    Engine::RoutineHandle _houseRoutine;
    Engine::RoutineHandle _castleRoutine;
};
} // namespace GameTutorial
