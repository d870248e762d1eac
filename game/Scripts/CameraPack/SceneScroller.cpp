/*
 * Turns pointer events into movement of the content object. Pressing stores where finger and
 * content began, dragging eases the content towards that start plus the finger's offset, and
 * releasing adds a glide that OnUpdate plays out until the goal is reached. Frozen and animated
 * states both block these steps, while SetContentPosition and MoveAnimated move the content from
 * code regardless of freezing. Goals pass through Clamp, and without a content object the moves do
 * nothing.
 */
#include "Scripts/CameraPack/SceneScroller.h"

#include <algorithm>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Tweens.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

// A later scroller replaces an earlier one here.
void SceneScroller::OnCreate() { _instance = this; }

void SceneScroller::SetCamera(Engine::Camera* camera) { _camera = camera; }

Engine::Camera* SceneScroller::LinkedCamera() const { return _camera.Get(); }

void SceneScroller::OnEnable()
{
    Messenger::AddListener(MessengerKeys::ON_DIALOG_OPENED,
                           Messenger::BroadcastHandler(this, &SceneScroller::OnFreezeEvent));
    Messenger::AddListener(MessengerKeys::ON_DIALOG_CLOSED,
                           Messenger::BroadcastHandler(this, &SceneScroller::OnThawEvent));
    Messenger::AddListener(MessengerKeys::ON_NECKLACE_CHANGED,
                           Messenger::BroadcastHandler(this, &SceneScroller::OnThawEvent));
}

void SceneScroller::OnDisable()
{
    // The handlers must name the same object and methods as in OnEnable for the removal to match
    // them.
    Messenger::RemoveListener(MessengerKeys::ON_DIALOG_OPENED,
                              Messenger::BroadcastHandler(this, &SceneScroller::OnFreezeEvent));
    Messenger::RemoveListener(MessengerKeys::ON_DIALOG_CLOSED,
                              Messenger::BroadcastHandler(this, &SceneScroller::OnThawEvent));
    Messenger::RemoveListener(MessengerKeys::ON_NECKLACE_CHANGED,
                              Messenger::BroadcastHandler(this, &SceneScroller::OnThawEvent));
}

void SceneScroller::OnFreezeEvent() { Freeze(); }
void SceneScroller::OnThawEvent() { Unfreeze(); }

void SceneScroller::SetMovableContent(Engine::Transform& content) { _movableContent = &content.gameObject(); }

Engine::Vector2 SceneScroller::MovableContentPosition() const
{
    // Without content this reports (0, 0), the same as content that sits at the origin.
    return _movableContent.Get() ? Engine::Vector2(_movableContent->transform().position()) : Engine::Vector2{};
}

void SceneScroller::SetConstraints(float minX, float maxX, float minY, float maxY)
{
    _minX = minX;
    _maxX = maxX;
    _minY = minY;
    _maxY = maxY;
}

Engine::Vector2 SceneScroller::Clamp(Engine::Vector2 p) const
{
    // std::clamp needs its lower limit not to exceed the upper one. With reversed limits, such as
    // 5 and 2, the std::max makes both 5 and the content is held at the minimum.
    return {std::clamp(p.x, _minX, std::max(_minX, _maxX)), std::clamp(p.y, _minY, std::max(_minY, _maxY))};
}

Engine::Vector2 SceneScroller::WorldPoint(Engine::Vector2 screen) const
{
    // The linked camera comes first, then the main one; with neither, screen pixels are used as
    // world units.
    if (auto* camera = _camera.Get())
        return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    if (auto* camera = Engine::Camera::main())
        return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return screen;
}

void SceneScroller::MoveContentTowards(Engine::Vector2 goal, float share)
{
    auto* content = _movableContent.Get();
    if (!content)
        return;
    const Engine::Vector2 now = content->transform().position();
    // Covers a share of the remaining way on each call, so the movement slows as it nears the
    // goal: from 0 to 10 with 0.15 the first step is 1.5 and the second 1.275.
    _cachedVector2 = Engine::Vector2::Lerp(now, goal, Engine::Mathf::Clamp01(share));
    content->transform().SetPosition({_cachedVector2.x, _cachedVector2.y, 0.0f});
}

void SceneScroller::OnPointerDown(Engine::PointerEventData& eventData)
{
    if (_isFrozen || _isAnimated)
        return;
    _state = ScrollerState::Draggable;
    // Both starts are kept for the whole drag, so every goal is measured from the press and the
    // lag of the easing does not add up.
    _startScenePosition = MovableContentPosition();
    _startFingerPosition = WorldPoint(eventData.position);
    _targetScenePosition = _startFingerPosition;
}

void SceneScroller::OnDrag(Engine::PointerEventData& eventData)
{
    if (_isFrozen || _isAnimated)
        return;
    _fingerOffset = WorldPoint(eventData.position) - _startFingerPosition;
    _targetScenePosition = Clamp(_startScenePosition + _fingerOffset);
    MoveContentTowards(_targetScenePosition, _maxLerpT);
}

void SceneScroller::OnPointerUp(Engine::PointerEventData& eventData)
{
    if (_isFrozen || _isAnimated)
        return;
    _state = ScrollerState::Inertial;
    _releaseFingerPosition = WorldPoint(eventData.position);
    _fingerOffset = _releaseFingerPosition - _startFingerPosition;
    // The content trails the finger during a drag, and the gap left at release sets the length of
    // the glide. A gap of 0.5 with an inertia of 12 gives 6 units.
    const Engine::Vector2 content = MovableContentPosition();
    const Engine::Vector2 glide{_inertia * std::abs(content.x - _targetScenePosition.x),
                                _inertia * std::abs(content.y - _targetScenePosition.y)};
    // A release where the finger went down has no direction; zero avoids normalising an empty
    // vector and leaves no glide.
    const Engine::Vector2 direction =
        _fingerOffset.Magnitude() <= 1e-5f ? Engine::Vector2{} : _fingerOffset.Normalized();
    _inertiaOffset = {direction.x * glide.x, direction.y * glide.y};
}

void SceneScroller::OnUpdate()
{
    if (_state != ScrollerState::Inertial || _isFrozen || _isAnimated)
        return;
    // The goal is clamped as a whole, so a glide that would cross a limit ends at the limit.
    const Engine::Vector2 goal = Clamp(_startScenePosition + _fingerOffset + _inertiaOffset);
    MoveContentTowards(goal, _minLerpT);
    if (ApproximatelyEquals(MovableContentPosition(), goal))
        _state = ScrollerState::Resting;
}

void SceneScroller::SetContentPosition(Engine::Vector2 position)
{
    if (auto* content = _movableContent.Get())
    {
        // A tween left running would move the content away again.
        Engine::Tweens::Kill(content->transform());
        const Engine::Vector2 p = Clamp(position);
        content->transform().SetPosition({p.x, p.y, 0.0f});
    }
    // State and refresh apply even without content. Clearing _isAnimated here matters because the
    // tween that would have cleared it may just have been killed.
    _state = ScrollerState::Resting;
    _isAnimated = false;
    if (OnRefresh)
        OnRefresh();
}

void SceneScroller::MoveAnimated(Engine::Vector2 target, float duration)
{
    auto* content = _movableContent.Get();
    if (!content)
        return;
    // Pointer input and the glide stay off until the tween completes.
    _isAnimated = true;
    const Engine::Vector2 p = Clamp(target);
    // The tween belongs to the content and can outlive the scroller, so the callback checks the
    // Ref first.
    Engine::Ref<SceneScroller> self(this);
    Engine::Tweens::Move(content->transform(), {p.x, p.y, 0.0f}, duration)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([self] {
            if (auto* scroller = self.Get())
                scroller->_isAnimated = false;
        });
}
