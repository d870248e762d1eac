/*
 * Moves the shop balloon towards a sampled target and keeps its greeting bubble in step. OnBegin
 * places it at the anchor and announces it, or hides it on early levels. After that OnUpdate
 * starts one sampling routine at a time, moves the balloon, and switches between idle and moving
 * by the distance that remains. The freeze flag sits in the session state, so it applies to every
 * balloon at once.
 */
#include "Scripts/Shop/PremShopBalloon.h"

#include <cmath>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Renderer.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/Utils/GlobalMapUtils.h"

namespace Shop
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

PremShopBalloon::State& PremShopBalloon::Own() { return Core::State().shopBalloon; }

bool PremShopBalloon::IsFrozen() { return Own()._isFrozen || GameTutorial::TutorialController::ShopBalloonsFrozen(); }

void PremShopBalloon::OnBegin()
{
    if (auto* anchor = _currentPosition.Get())
        _targetPosition = anchor->transform().position();
    transform().SetPosition(_targetPosition);
    // Levels 1 to 5 end here, before the broadcast, so listeners hear only of balloons that stay
    // active.
    if (Utils::GlobalMapUtils::CurrentLevelGlobalId() < 6)
    {
        gameObject().SetActive(false);
        return;
    }
    Bundle bundle;
    bundle.Set(BundleKeys::PREM_SHOP_BUTTON_GAMEOBJECT, Engine::Ref<Engine::GameObject>(&gameObject()));
    Messenger::Broadcast(MessengerKeys::ON_AIR_BALLOON_INITIALIZED, std::move(bundle));
    // The scene's scale is kept before the shrink to 30 percent, because the tween needs it as its
    // end value.
    _templateScale = transform().localScale();
    transform().SetLocalScale(_templateScale * 0.3f);
    Engine::Tweens::Scale(transform(), _templateScale, 1.5f).SetEase(Engine::Ease::OutBack);
}

Engine::Routine PremShopBalloon::SetCurrentPosition()
{
    co_await Engine::WaitSeconds{SampleSeconds};
    // Without an anchor the last target stays in force.
    if (auto* anchor = _currentPosition.Get())
        _targetPosition = anchor->transform().position();
    // Lets the next unfrozen OnUpdate start another wait.
    _sampling = false;
}

void PremShopBalloon::OnUpdate()
{
    // Off screen the balloon catches up three times as fast.
    const auto* renderer = GetComponent<Engine::Renderer>();
    _currentSpeed = renderer && !renderer->isVisible() ? 3.0f * _speed : _speed;
    // Freezing stops the movement and new samples, but a routine that is already waiting still
    // updates the target. The speed is set above this return, so CurrentSpeed stays current while
    // frozen.
    if (IsFrozen())
        return;
    if (!_sampling)
    {
        _sampling = true;
        StartRoutine(SetCurrentPosition());
    }
    const Engine::Vector3 position = transform().position();
    const Engine::Vector3 delta = _targetPosition - position;
    const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    const float step = Engine::Time::deltaTime() * _currentSpeed;
    // A step that would reach or pass the target lands on it exactly, which prevents overshoot and
    // keeps a zero distance out of the division below. Otherwise delta is scaled to the step: at
    // speed 1 and a frame of 0.02 s, a distance of 0.5 moves by 0.02 / 0.5 = 4 percent of delta.
    if (distance <= step || distance <= 0.0f)
        transform().SetPosition(_targetPosition);
    else
        transform().SetPosition(position + delta * (step / distance));
    // Measured again after the move, so the state matches where the balloon is now.
    const Engine::Vector3 left = _targetPosition - transform().position();
    const float remaining = std::sqrt(left.x * left.x + left.y * left.y + left.z * left.z);
    // Both branches also test the current state, so SetState runs once per change. Calling it
    // every frame would kill and restart the bubble's tween before it got anywhere.
    if (remaining <= RestDistance && _currentBalloonState == BalloonState::moving)
        SetState(BalloonState::idle);
    else if (remaining > RestDistance && _currentBalloonState == BalloonState::idle)
        SetState(BalloonState::moving);
}

// The state is recorded even without a bubble. The bubble shrinks to nothing while the balloon
// moves and grows back to full size at rest.
void PremShopBalloon::SetState(BalloonState state)
{
    _currentBalloonState = state;
    Engine::GameObject* bubbleObject = _heyDialog.Get();
    if (!bubbleObject)
        return;
    Engine::Transform* bubble = &bubbleObject->transform();
    // A quick change of state may find the previous tween still running, and two would pull the
    // scale in opposite directions.
    Engine::Tweens::Kill(*bubble);
    if (state == BalloonState::moving)
        Engine::Tweens::Scale(*bubble, 0.0f, 1.0f);
    else
        Engine::Tweens::Scale(*bubble, 1.0f, 1.0f).SetEase(Engine::Ease::InOutBack);
}

void PremShopBalloon::OnPointerDown(Engine::PointerEventData& eventData)
{
    (void)eventData;
    if (DialogsContainer* container = Dialogs::CanvasDialogsController::DialogsContainer())
        container->ShowPremShopDialog();
}

// Stops the tweens on both transforms and clears the sampling flag. A routine cut off during its
// wait never reaches its own reset, and with the flag left on OnUpdate would start no further
// sampling once the object is active again.
void PremShopBalloon::OnDisable()
{
    Engine::Tweens::Kill(transform());
    if (auto* bubble = _heyDialog.Get())
        Engine::Tweens::Kill(bubble->transform());
    // Routines end with the object's deactivation.
    _sampling = false;
}
} // namespace Shop
