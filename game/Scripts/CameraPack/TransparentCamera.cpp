/*
 * Drives the map camera from two sources, the player's input and queued scripted sequences.
 * OnLateUpdate reads touch or mouse: a drag only sets _targetPosition, which OnFixedStep eases
 * towards, while zoom acts at once. OnUpdate starts the oldest waiting sequence, and RunCommand
 * and CommandDone then call each other until its commands run out. Meanwhile _busyByCommands shuts
 * the player's input off through IsGeneralBusy, which also waits for the _isInitialized flag that
 * Init sets.
 */
#include "Scripts/CameraPack/TransparentCamera.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Log.h"
#include "Engine/Time.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Scripts/CameraPack/Commands/CommonTransparentCommand.h"
#include "Scripts/CameraPack/Commands/TranslateTransparentCommand.h"
#include "Scripts/CameraPack/Commands/VectorTranslateTransparentCommand.h"
#include "Scripts/CameraPack/Commands/ZoomTransparentCommand.h"
#include "Scripts/CameraPack/TransparentCameraProvider.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/GlobalMap/GlobalMapScene.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"
#include "Scripts/UI/Switcher.h"

namespace
{
using namespace CameraPack::Commands;

/// Critically damped smoothing of one axis (no speed limit); velocity is kept by the caller.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The floor keeps omega finite when the smoothing time is set to zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step has reached or passed the target from either side; it then stops exactly
    // there with no speed left, so the camera does not swing back.
    if ((target - current > 0.0f) == (result > target))
    {
        result = target;
        velocity = deltaTime > 0.0f ? (result - target) / deltaTime : 0.0f;
    }
    return result;
}
} // namespace

// The flags live in the game state rather than in this class, so a state has to exist before this
// is called.
TransparentCamera::State& TransparentCamera::Statics() { return Core::State().transparentCamera; }

void TransparentCamera::ResetForTests()
{
    if (Core::HasState())
        Statics() = State{};
}

const Setups::GlobalMapSceneConfig& TransparentCamera::SceneConfig() const
{
    // A config set on this camera wins over the shared one.
    if (_sceneConfig)
        return *_sceneConfig;
    return GlobalMap::GlobalMapServices::SceneConfig();
}

void TransparentCamera::OnCreate()
{
    Core::Context::TransparentCameraProvider().CameraHandler.SetTransparentCamera(this);
    _selfCamera = GetComponent<Engine::Camera>();
    // A zoom of zero or less counts as not configured and leaves the camera's own size alone.
    if (_selfCamera && SceneConfig()._kingdomsMapMaxZoom > 0.0f)
        _selfCamera->SetOrthographicSize(SceneConfig()._kingdomsMapMaxZoom);
    Statics().IsManualMoving = false;
}

void TransparentCamera::OnBegin()
{
    _busyByCommands = false;
    _isManualFrozen = false;
}

void TransparentCamera::OnDestroy()
{
    // The delegate is built from the same object and method as in Init, and the flag limits
    // removal to a camera that subscribed.
    if (_followsVariant)
        GlobalMap::GlobalMapScene::CurrentSceneVariantChanged().Remove(
            Engine::Delegate<void(GlobalMap::SceneVariant)>(this, &TransparentCamera::SetSceneVariantCameraSettings));
    _followsVariant = false;
    Core::Context::TransparentCameraProvider().CameraHandler.RemoveTransparentCamera(this);
}

const TransparentCameraBoundsBySceneVariant* TransparentCamera::CurrentCameraBounds() const
{
    // The index is checked against the list again because the list may have changed since it was
    // chosen. Null means the position is not limited.
    if (!_currentCameraBounds || *_currentCameraBounds >= _cameraBounds.size())
        return nullptr;
    return &_cameraBounds[*_currentCameraBounds];
}

// Picks the bounds for the scene variant, shrinks all edges by the size of the view and subscribes
// to variant changes. The edges are changed in place, so this should run once for a given set of
// bounds. Zoom limits are not set here; they come from SetSceneVariantCameraSettings.
void TransparentCamera::Init(GlobalMap::SceneVariant currentSceneVariant)
{
    _currentCameraBounds.reset();
    for (size_t i = 0; i < _cameraBounds.size(); ++i)
        if (_cameraBounds[i].SceneVariant == currentSceneVariant)
        {
            _currentCameraBounds = i;
            break;
        }
    const auto& config = SceneConfig();
    // Without a camera component a 720 by 1280 portrait view is assumed.
    const float width = _selfCamera ? static_cast<float>(_selfCamera->pixelWidth()) : 720.0f;
    const float height = _selfCamera ? static_cast<float>(_selfCamera->pixelHeight()) : 1280.0f;
    for (auto& bounds : _cameraBounds)
    {
        // Other variants keep 0 and so their full edges.
        float z = 0.0f;
        if (bounds.SceneVariant == GlobalMap::SceneVariant::Kingdoms)
            z = config._kingdomsMapDefaultZoom;
        else if (bounds.SceneVariant == GlobalMap::SceneVariant::PlayerBase)
            z = config._playerBaseDefaultCameraZoom;
        // The orthographic size is half the view's height, so moving the edges in by it keeps the
        // view, not just its centre, inside at the default zoom. The side edges use the aspect
        // ratio: size 10 at 720 by 1280 gives 10 * 720 / 1280 = 5.625.
        bounds.DownEdgeLenght += z;
        bounds.UpperEdgeLenght -= z;
        const float x = z * width / height;
        bounds.LeftEdgeLenght += x;
        bounds.RightEdgeLenght -= x;
    }
    // Guards against a second subscription when Init is called again.
    if (!_followsVariant)
    {
        GlobalMap::GlobalMapScene::CurrentSceneVariantChanged().Add(
            Engine::Delegate<void(GlobalMap::SceneVariant)>(this, &TransparentCamera::SetSceneVariantCameraSettings));
        _followsVariant = true;
    }
    // Target and position start equal, so the first fixed step has nothing to chase.
    _targetPosition = transform().position();
    _isInitialized = true;
}

void TransparentCamera::SetSceneVariantCameraSettings(GlobalMap::SceneVariant variant)
{
    const auto& config = SceneConfig();
    switch (variant)
    {
    case GlobalMap::SceneVariant::PlayerBase:
        _minZoom = config._playerBaseDefaultCameraZoom;
        _maxZoom = config._playerBaseMaxCameraZoom;
        break;
    case GlobalMap::SceneVariant::Kingdoms:
        _minZoom = config._kingdomsMapDefaultZoom;
        _maxZoom = config._kingdomsMapMaxZoom;
        break;
    default:
        // A maximum of zero switches zooming off in both input handlers.
        _minZoom = 0.0f;
        _maxZoom = 0.0f;
        break;
    }
    // Cleared first, so a variant without bounds of its own does not inherit those of the last
    // one.
    _currentCameraBounds.reset();
    for (size_t i = 0; i < _cameraBounds.size(); ++i)
        if (_cameraBounds[i].SceneVariant == variant)
        {
            _currentCameraBounds = i;
            break;
        }
}

void TransparentCamera::SetManualFreeze(bool value)
{
    _isManualFrozen = value;
    // Done on freezing and on thawing alike: a drag target left from before would otherwise pull
    // the camera once input returns.
    _targetPosition = transform().position();
    Statics().IsManualMoving = false;
}

bool TransparentCamera::IsGeneralBusy() const
{
    // Covers the camera's own reasons first; the checks below ask the rest of the game whether the
    // map is in front.
    if (_busyByCommands || !_isInitialized || _isManualFrozen)
        return true;
    if (Switcher::CurrentActiveToggle() != SwitcherElementType::GLOBALMAP)
        return true;
    // A missing canvas or container counts as no open dialog.
    if (auto* canvas = Dialogs::CanvasDialogsController::Instance())
        if (auto* container = canvas->_dialogsContainer.Get())
            if (container->HasActiveDialogs())
                return true;
    return GameTutorial::TutorialController::IsBlackoutActive();
}

void TransparentCamera::OnUpdate()
{
    // Sequences start even while a dialog is open; only one runs at a time, first in first out.
    if (!_busyByCommands && !_awaitableSequences.empty())
        StartWaitingSequence();
}

void TransparentCamera::OnLateUpdate()
{
    // Scripted tweens move the camera themselves, so clamping is skipped along with the input
    // while they run.
    if (IsGeneralBusy())
        return;
    if (Statics().UseTouchInput)
        HandleTouches();
    else
        HandleMouse();
    ClampPosition();
}

// Two fingers zoom, one finger pans, and three or more are ignored.
void TransparentCamera::HandleTouches()
{
    const int count = Engine::Input::touchCount();
    if (count == 0)
        return;
    if (count == 2)
    {
        const Engine::Touch a = Engine::Input::GetTouch(0);
        const Engine::Touch b = Engine::Input::GetTouch(1);
        // The earlier distance is rebuilt from each finger's own delta, so no state has to be kept
        // between frames. Spreading from 100 to 120 pixels at a zoomSpeed of 0.01 changes the size
        // by -0.2, which zooms in.
        const float previous = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Magnitude();
        const float current = (a.position - b.position).Magnitude();
        if (_selfCamera && _maxZoom > 0.0f)
            _selfCamera->SetOrthographicSize(
                std::clamp(_selfCamera->orthographicSize() + (previous - current) * zoomSpeed, _minZoom, _maxZoom));
        return;
    }
    if (count != 1)
        return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    switch (touch.phase)
    {
    case Engine::TouchPhase::Began:
        _touchStart = {touch.position.x, touch.position.y, 0.0f};
        _isTouching = true;
        // The first Pan measures from here, so putting a finger down does not make the camera
        // jump.
        _previousTouchPosition = touch.position;
        break;
    case Engine::TouchPhase::Moved:
        Pan(touch.position);
        // Set on movement only, so a plain touch does not count as a drag.
        Statics().IsManualMoving = true;
        break;
    case Engine::TouchPhase::Ended:
        _isTouching = false;
        break;
    default:
        break;
    }
}

void TransparentCamera::HandleMouse()
{
    const Engine::Vector2 mouse = Engine::Input::mousePosition();
    if (Engine::Input::GetMouseButtonDown(0))
    {
        _touchStart = {mouse.x, mouse.y, 0.0f};
        _isTouching = true;
        _previousTouchPosition = mouse;
    }
    else if (Engine::Input::GetMouseButton(0) && _isTouching)
    {
        // A held mouse that moves is a drag, as a moving finger is: the city under it must not take the
        // release as a tap.
        if ((mouse - _previousTouchPosition).SqrMagnitude() > 0.0f)
            Statics().IsManualMoving = true;
        // Called even when the mouse rests: the zero delta puts the target at the current position
        // and so stops the glide.
        Pan(mouse);
    }
    if (Engine::Input::GetMouseButtonUp(0))
        _isTouching = false;
    if (_selfCamera && _maxZoom > 0.0f)
    {
        // Runs with the wheel at rest too, so a size outside the current limits is brought back
        // in.
        const float size = _selfCamera->orthographicSize() - Engine::Input::GetAxis("Mouse ScrollWheel") * zoomSpeed;
        const float clamped = std::clamp(size, _minZoom, _maxZoom);
        if (clamped != _selfCamera->orthographicSize())
            _selfCamera->SetOrthographicSize(clamped);
    }
}

// Turns a screen movement into a new target; the camera itself is moved by OnFixedStep. The target
// is measured from the camera's present position, so each call replaces whatever was left of the
// previous one.
void TransparentCamera::Pan(Engine::Vector2 screenPosition)
{
    Engine::Vector2 delta = screenPosition - _previousTouchPosition;
    // Movement beyond the cap is dropped, not saved for later, because the full screen position is
    // stored below. With a cap of 200, a jump of 300 pixels counts as 200.
    if (delta.Magnitude() > maxDistancePerSwipe)
        delta = delta.Normalized() * maxDistancePerSwipe;
    const Engine::Vector3 position = transform().position();
    const float factor = moveSpeed * Engine::Time::fixedDeltaTime();
    // Subtracting moves the camera against the finger, so the map goes with it. At a moveSpeed of
    // 1 and a fixed step of 0.02, 50 pixels move the target by 1 unit.
    _targetPosition = {position.x - delta.x * factor, position.y - delta.y * factor, _targetPosition.z};
    _previousTouchPosition = screenPosition;
}

void TransparentCamera::OnFixedStep()
{
    if (IsGeneralBusy())
        return;
    Engine::Vector3 position = transform().position();
    const Engine::Vector2 offset{position.x - _targetPosition.x, position.y - _targetPosition.y};
    // Within 0.01 units the camera counts as arrived. Only then, and with no finger down, is
    // IsManualMoving cleared, so the flag outlasts the release for as long as the camera still
    // glides.
    if (offset.Magnitude() > 0.01f)
    {
        const float dt = Engine::Time::fixedDeltaTime();
        position.x = SmoothDamp(position.x, _targetPosition.x, _velocity.x, swipeSmoothness, dt);
        position.y = SmoothDamp(position.y, _targetPosition.y, _velocity.y, swipeSmoothness, dt);
        transform().SetPosition(position);
    }
    else if (Engine::Input::touchCount() == 0)
        Statics().IsManualMoving = false;
    ClampPosition();
}

void TransparentCamera::ClampPosition()
{
    const auto* bounds = CurrentCameraBounds();
    if (!bounds)
        return;
    Engine::Vector3 position = transform().position();
    // The std::max keeps the range valid when the inset has pushed opposite edges past each other,
    // as on a map smaller than the view; the camera is then held at the left or lower edge.
    const Engine::Vector3 clamped{
        std::clamp(position.x, bounds->LeftEdgeLenght, std::max(bounds->LeftEdgeLenght, bounds->RightEdgeLenght)),
        std::clamp(position.y, bounds->DownEdgeLenght, std::max(bounds->DownEdgeLenght, bounds->UpperEdgeLenght)),
        position.z};
    if (!(clamped == position))
        transform().SetPosition(clamped);
}

void TransparentCamera::AppendCommand(std::shared_ptr<Sequence> sequence)
{
    if (!sequence)
        return;
    // Compares pointers, not contents. A running sequence has already left the queue, so it can be
    // queued again for another run.
    if (std::find(_awaitableSequences.begin(), _awaitableSequences.end(), sequence) != _awaitableSequences.end())
        return;
    _awaitableSequences.push_back(std::move(sequence));
}

// Takes the front of the queue, which must not be empty; OnUpdate checks that.
void TransparentCamera::StartWaitingSequence()
{
    _currentSequence = _awaitableSequences.front();
    _awaitableSequences.pop_front();
    _currentCommandIndex = 0;
    // Set before the first command, because an empty sequence finishes inside RunCommand, which
    // clears the flag again.
    _busyByCommands = true;
    RunCommand(_currentSequence);
}

// Ends one command and starts the next. Sequence and index must both match the running command, so
// a late or repeated completion does not skip a step.
void TransparentCamera::CommandDone(const std::shared_ptr<Sequence>& sequence, size_t index)
{
    if (sequence != _currentSequence || index != _currentCommandIndex)
        return;
    const auto& command = sequence->Commands[index];
    if (command && command->CompleteCallback)
        command->CompleteCallback();
    // The callback runs outside code, so the sequence is checked again before the index moves on.
    if (sequence != _currentSequence)
        return;
    ++_currentCommandIndex;
    RunCommand(sequence);
}

// Starts the command at the current index, or closes the sequence when none is left. A command
// that cannot be animated calls done at once, which re-enters this method for the next index
// before the outer call returns.
void TransparentCamera::RunCommand(const std::shared_ptr<Sequence>& sequence)
{
    if (_currentCommandIndex >= sequence->Commands.size())
    {
        // Copied before the reset, since the parameter may refer to _currentSequence itself and
        // would then be null. The camera is still busy during the callback, so a sequence appended
        // there waits for a later OnUpdate.
        auto callback = sequence->CompleteCallback;
        _currentSequence.reset();
        if (callback)
            callback();
        _busyByCommands = false;
        // The smoothing must not pull the camera back to where the player left it.
        _targetPosition = transform().position();
        _velocity = {};
        return;
    }
    const size_t index = _currentCommandIndex;
    const auto command = sequence->Commands[index];
    // The tween may finish after the camera is gone; done then does nothing. It holds the sequence
    // by shared pointer, so the commands stay alive until then.
    Engine::Ref<TransparentCamera> self(this);
    auto done = [self, sequence, index] {
        if (auto* camera = self.Get())
            camera->CommandDone(sequence, index);
    };
    auto finish = [](Engine::Tween tween, const TransparentCommand& c) {
        tween.SetEase(c.Ease).SetDelay(c.Delay);
        return tween;
    };
    auto moveTo = [this](Engine::Vector3 target, float duration) {
        target.z = -10.0f;
        return Engine::Tweens::Move(transform(), target, duration);
    };
    try
    {
        if (!command)
        {
            done();
            return;
        }
        if (auto* zoom = dynamic_cast<ZoomTransparentCommand*>(command.get()))
        {
            // With nothing to zoom, the command is passed over so that the sequence can go on.
            if (!_selfCamera)
            {
                done();
                return;
            }
            finish(Engine::Tweens::OrthoSize(*_selfCamera, zoom->TargetZoom, zoom->Duration), *zoom).OnComplete(done);
        }
        else if (auto* translate = dynamic_cast<TranslateTransparentCommand*>(command.get()))
        {
            const Engine::Vector3 target =
                Core::Context::TransparentCameraProvider().TargetsCollection.GetTargetPosition(translate->TargetType);
            finish(moveTo(target, translate->Duration), *translate).OnComplete(done);
        }
        else if (auto* common = dynamic_cast<CommonTransparentCommand*>(command.get()))
        {
            const Engine::Vector3 target =
                Core::Context::TransparentCameraProvider().TargetsCollection.GetTargetPosition(common->TargetType);
            // The zoom tween gets no completion handler: the move alone advances the sequence,
            // even when there is no camera to zoom.
            if (_selfCamera)
                finish(Engine::Tweens::OrthoSize(*_selfCamera, common->TargetZoom, common->Duration), *common);
            finish(moveTo(target, common->Duration), *common).OnComplete(done);
        }
        else if (auto* vector = dynamic_cast<VectorTranslateTransparentCommand*>(command.get()))
        {
            finish(moveTo({vector->TargetPosition.x, vector->TargetPosition.y, -10.0f}, vector->Duration), *vector)
                .OnComplete(done);
        }
        else
            done();
    }
    catch (const std::invalid_argument& error)
    {
        // A command whose target is missing counts as done, so the camera does not stay busy for good.
        Engine::Log::Error(std::string("[TransparentCamera] ") + error.what());
        done();
    }
}
