/*
 * Turns the first touch of the man into a single start of the attack. Wave messages and direct
 * presses both end in ActivateAttack, where isEnabledFirstTouch lets only the first of them run
 * the action. The scene controller must have set that action beforehand, because a touch without
 * one still uses up the flag.
 */
#include "Scripts/FirstScene/FirstSceneSleepingManController.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Scripts/Character/TouchesArea.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace FirstScene
{
void FirstSceneSleepingManController::Setup(std::function<void()> actionAfterTouchHuman,
                                            std::function<void()> eachTouch)
{
    _touchSleepingMan = std::move(actionAfterTouchHuman);
    _eachTouchSleepingMan = std::move(eachTouch);
}

void FirstSceneSleepingManController::OnEnable()
{
    Messenger::AddListener(MessengerKeys::ON_WAVE_DAMAGE,
                           Messenger::BroadcastHandler(this, &FirstSceneSleepingManController::ActivateAttack));
    _listening = true;
}

void FirstSceneSleepingManController::OnDisable()
{
    if (!_listening)
        return;
    Messenger::RemoveListener(MessengerKeys::ON_WAVE_DAMAGE,
                              Messenger::BroadcastHandler(this, &FirstSceneSleepingManController::ActivateAttack));
    _listening = false;
}

void FirstSceneSleepingManController::ActivateAttack()
{
    if (isEnabledFirstTouch)
        return;
    // Set before the action runs, so a touch caused by the action itself cannot run it again.
    isEnabledFirstTouch = true;
    if (_touchSleepingMan)
        _touchSleepingMan();
}

void FirstSceneSleepingManController::ActivateSpeachBooble()
{
    if (auto* bubble = _objSpeachBooble.Get())
        bubble->SetActive(true);
}

void FirstSceneSleepingManController::OnPointerDown(Engine::PointerEventData& eventData)
{
    // The press lands on the man alone; the street behind him is tapped too, so its TAP comes first and the
    // attack it starts is a real one.
    if (auto* area = TouchesArea::instance())
        area->OnPointerDown(eventData);
    // Does nothing if the wave sent by the tap area has already reached ActivateAttack through its
    // message.
    ActivateAttack();
}
} // namespace FirstScene
