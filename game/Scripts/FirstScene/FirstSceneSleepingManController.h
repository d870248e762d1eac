#pragma once
// The sleeping man in the lit window of the opening's house. Its first touch (a press on it, or the first tap
// wave that hits the house) starts the attack, once; a press on it is a tap of the street as well, so the tap
// area sends its wave and TAP before the attack starts.
#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
}

namespace FirstScene
{
class FirstSceneSleepingManController : public Engine::Behaviour, public Engine::IPointerDownHandler
{
public:
    /// The speech bubble shown in horror.
    Engine::Ref<Engine::GameObject> _objSpeachBooble;
    /// Run on the first touch.
    std::function<void()> _touchSleepingMan;
    /// Kept, never run.
    std::function<void()> _eachTouchSleepingMan;
    bool isEnabledFirstTouch = false;

    /// Sets both actions (nothing calls it; the scene controller sets the fields).
    void Setup(std::function<void()> actionAfterTouchHuman, std::function<void()> eachTouch);
    /// ON_WAVE_DAMAGE, and the press: runs the first-touch action the first time only.
    void ActivateAttack();
    void ActivateSpeachBooble();
    void OnPointerDown(Engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _listening = false;
};
} // namespace FirstScene
