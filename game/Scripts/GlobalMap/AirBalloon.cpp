/*
 * Keeps an object near the upper part of the camera's view by flying it along the way points
 * shared through AirBalloonPath. OnStart puts it on the closest one, and a repeating UpdateState
 * compares the way point closest now with the one it rests on or flies to. A change starts a
 * flight or redirects the running one; when the flight completes, its target becomes the new
 * source and the bubble returns. StartFlight builds the route from the source to the closest way
 * point, so the source must be right before it is called.
 */
#include "Scripts/GlobalMap/AirBalloon.h"

#include <algorithm>
#include <limits>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Scripts/CameraPack/SceneScroller.h"
#include "Scripts/GlobalMap/AirBalloonPath.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"

namespace GlobalMap
{
namespace
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

// Compares x and y only, so depth has no say, and keeps the first way point on a tie. Destroyed
// way points and those refused by accept are skipped; the result is null when none is left.
Engine::GameObject* NearestWaypoint(Engine::Vector3 point, std::function<bool(Engine::GameObject&)> accept = {})
{
    Engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : AirBalloonPath::Path())
    {
        Engine::GameObject* waypoint = ref.Get();
        if (!waypoint || (accept && !accept(*waypoint)))
            continue;
        const Engine::Vector3 p = waypoint->transform().position();
        const float d = Engine::Vector2::Distance({p.x, p.y}, {point.x, point.y});
        if (d < bestDistance)
        {
            best = waypoint;
            bestDistance = d;
        }
    }
    return best;
}
} // namespace

Engine::GameObject* AirBalloon::GetScreenUpClosestWaypoint()
{
    // A scroller of an earlier scene is gone: the balloon then reads the scene's own camera.
    Engine::Camera* camera = nullptr;
    if (SceneScroller* scroller = SceneScroller::Instance())
        camera = scroller->LinkedCamera();
    if (!camera)
        camera = Engine::Camera::main();
    if (!camera)
        return nullptr;
    // With the camera at y 9 and an orthographic size of 6, the search starts from y 11.
    Engine::Vector3 point = camera->transform().position();
    point.y += camera->orthographicSize() / 3.0f;
    return NearestWaypoint(point);
}

void AirBalloon::OnStart()
{
    _sourceWaypoint = GetScreenUpClosestWaypoint();
    // Without a way point the balloon stays where the scene put it.
    if (auto* source = _sourceWaypoint.Get())
        transform().SetPosition(source->transform().position());
    ScheduleRepeating("UpdateState", UpdateStateRate, UpdateStateRate, [this] { UpdateState(); });
    Engine::Ref<Engine::GameObject> self(&gameObject());
    Schedule("BroadcastInitializeEvent", 0.15f, [self] {
        Bundle bundle;
        bundle.Set(BundleKeys::PREM_SHOP_BUTTON_GAMEOBJECT, self);
        Messenger::Broadcast(MessengerKeys::ON_AIR_BALLOON_INITIALIZED, bundle);
    });
}

void AirBalloon::ShowBubble(bool shown, float delay)
{
    Engine::GameObject* dialog = _dialog.Get();
    if (!dialog)
        return;
    // The earlier scale tween goes first, or a hide and a delayed show would both drive the same
    // scale.
    Engine::Tweens::Kill(dialog->transform());
    const float end = shown ? 1.0f : 0.0f;
    Engine::Tweens::Scale(dialog->transform(), {end, end, end}, ShowDialogDuration)
        .SetEase(Engine::Ease::OutBack)
        .SetDelay(delay);
}

void AirBalloon::UpdateState()
{
    Engine::GameObject* top = GetScreenUpClosestWaypoint();
    if (!top)
        return;
    if (_state == State::REST)
    {
        if (top == _sourceWaypoint.Get())
            return;
        // The target is set before StartFlight, because both its empty-route branch and its
        // completion copy the target into the source.
        _targetWaypoint = top;
        _state = State::MOVING;
        ShowBubble(false, 0.0f);
        StartFlight();
        return;
    }
    if (top == _targetWaypoint.Get())
        return;
    Engine::GameObject* oldSource = _sourceWaypoint.Get();
    _targetWaypoint = top;
    Engine::Vector3 from = oldSource ? oldSource->transform().position() : transform().position();
    Engine::Vector3 to = top->transform().position();
    Engine::Vector2 direction{to.x - from.x, to.y - from.y};
    // Points that coincide count as level, which avoids normalising a zero vector. From (0, 0) to
    // (3, 4) upward is 0.8, so the new source must lie level with the balloon or higher; to (3,
    // -4) it is -0.8 and only lower way points qualify.
    const float upward = direction.Magnitude() < 1e-5f ? 0.0f : direction.Normalized().y;
    const float balloonY = transform().position().y;
    _sourceWaypoint = NearestWaypoint(transform().position(), [&](Engine::GameObject& waypoint) {
        const float y = waypoint.transform().position().y;
        return upward >= 0.0f ? y >= balloonY : y < balloonY;
    });
    // When no way point lies on that side, the route keeps its old source.
    if (!_sourceWaypoint.Get())
        _sourceWaypoint = oldSource;
    // The running flight must end before the new one, or two tweens would move the balloon at
    // once.
    _doLocalPathTween.Kill();
    StartFlight();
}

void AirBalloon::StartFlight()
{
    Engine::GameObject* top = GetScreenUpClosestWaypoint();
    const Engine::Transform* parent = transform().parent();
    std::vector<Engine::Vector3> path = AirBalloonPath::GetLocalPathToWaypoint(_sourceWaypoint.Get(), top, parent);
    const size_t n = path.size();
    // The route is empty when source and target are the same or either is off the path; the
    // balloon then rests without moving.
    if (n == 0)
    {
        _sourceWaypoint = _targetWaypoint;
        _state = State::REST;
        ShowBubble(true, 1.5f);
        return;
    }
    // Longer routes fly faster, up to the maximum: with limits 2 and 5, two points give 4 and four
    // give 5. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow.
    const float speed = std::clamp(_minFlyingSpeed * static_cast<float>(n), _minFlyingSpeed,
                                   std::max(_minFlyingSpeed, _maxFlyingSpeed));
    Engine::Ref<AirBalloon> self(this);
    _doLocalPathTween = Engine::Tweens::LocalPath(transform(), path, speed,
                                                  n > 1 ? Engine::PathType::CatmullRom : Engine::PathType::Linear)
                            .SetSpeedBased(true)
                            .SetEase(n < 4 ? Engine::Ease::InOutQuad : Engine::Ease::OutQuad)
                            .OnComplete([self] {
                                if (AirBalloon* balloon = self.Get())
                                {
                                    balloon->_sourceWaypoint = balloon->_targetWaypoint;
                                    balloon->_state = State::REST;
                                    balloon->ShowBubble(true, 1.5f);
                                }
                            });
}

void AirBalloon::OnPointerDown(Engine::PointerEventData&)
{
    if (auto* dialogs = GlobalMapServices::Dialogs())
        dialogs->ShowPremShopDialog();
}

void AirBalloon::OnDestroy()
{
    Cancel("UpdateState");
    _doLocalPathTween.Kill();
}
} // namespace GlobalMap
