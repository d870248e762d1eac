#pragma once
// The humans story's mini-scene. Page 1: two humans walk into a house, each lighting a window and healing its
// bar, again every 3.4 s. Page 2: the background slides on and the fog and party skill buttons appear, with
// a finger pointing at them.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Timers.h"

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
class TutorHumanPlayableView : public Engine::Behaviour
{
public:
    Engine::Ref<Engine::GameObject> mainBG;
    Engine::Ref<Engine::Ui::Image> Window1;
    Engine::Ref<Engine::Ui::Image> Window2;
    Engine::Ref<Engine::GameObject> BlackHuman1;
    Engine::Ref<Engine::GameObject> BlackHuman2;
    Engine::Ref<Engine::GameObject> Ghost;
    Engine::Ref<Engine::GameObject> SliderHP;
    Engine::Ref<Engine::Ui::Image> SliderHPFilling;
    Engine::Ref<Engine::GameObject> btnSkillFog;
    Engine::Ref<Engine::GameObject> btnSkillSpookyParty;
    Engine::Ref<Engine::GameObject> finger;
    /// Page 1 loops.
    bool isNeedToRepeat = true;
    /// Real seconds between two turns of the page-2 finger.
    static constexpr float FingerPeriod = 0.6f;

    void SetDefaultStateScene1();
    void SetDefaultStateScene2();
    void SetDefaultScene2();
    void ActivatePeoplesOnScene2();
    void ActivateElementsOnScene2() { SetDefaultScene2(); }
    void RefreshFinger();

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    void Walk();
    void StopFigures();

    Engine::TimerSubscription _fingerTimer;
};
} // namespace GameTutorial
