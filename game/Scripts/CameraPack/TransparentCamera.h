#pragma once
// The world map's camera controller: the player pans with one finger (or the mouse) and zooms with two fingers
// (or the wheel); the camera eases towards the panned target and stays inside the current variant's bounds.
// Scripted command sequences move it; while one runs, a dialog is open, the tutorial's blackout is up, the
// bottom menu is elsewhere or it is frozen, the player's input, the smoothing and the clamp are suspended.
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Scripts/CameraPack/ITransparentCamera.h"
#include "Scripts/CameraPack/TransparentCameraBoundsBySceneVariant.h"
#include "Scripts/GlobalMap/SceneVariant.h"
#include "Scripts/Setups/GlobalMapSceneConfig.h"

namespace Engine
{
class Camera;
}
class TransparentCameraProvider;

class TransparentCamera : public Engine::Behaviour, public ITransparentCamera
{
public:
    using Sequence = CameraPack::Commands::TransparentCommandsSequence;

    /// State that outlives the scene.
    struct State
    {
        /// From the first finger (or held-mouse) movement until the camera settled with nothing pressed;
        /// the map's clickable objects ignore clicks while it is set.
        bool IsManualMoving = true;
        /// Touches (mobile) or the mouse (desktop and headless) drive the camera.
        bool UseTouchInput = false;
    };
    static State& Statics();
    static bool IsManualMoving() { return Statics().IsManualMoving; }
    /// Back to the class defaults (when a session's game state exists; a new one starts with them anyway).
    static void ResetForTests();

    // Scene data, with class defaults.
    std::vector<TransparentCameraBoundsBySceneVariant> _cameraBounds;
    float moveSpeed = 3.0f;
    /// Smoothing time, seconds.
    float swipeSmoothness = 5.0f;
    float zoomSpeed = 0.01f;
    /// Screen pixels one input sample may move.
    float maxDistancePerSwipe = 0.01f;
    float _minZoom = 0.0f;
    float _maxZoom = 10.0f;

    /// The scene's zoom settings; the context's asset when none is set.
    void SetSceneConfig(const Setups::GlobalMapSceneConfig& config) { _sceneConfig = config; }
    const Setups::GlobalMapSceneConfig& SceneConfig() const;

    /// Called once by the map scene when it starts.
    void Init(GlobalMap::SceneVariant currentSceneVariant);
    void SetSceneVariantCameraSettings(GlobalMap::SceneVariant variant);
    void SetManualFreeze(bool value);
    bool IsGeneralBusy() const;
    Engine::Camera* SelfCamera() const { return _selfCamera.Get(); }
    void AppendCommand(std::shared_ptr<Sequence> sequence) override;

    bool IsInitialized() const { return _isInitialized; }
    bool IsBusyByCommands() const { return _busyByCommands; }
    bool HasWaitingSequences() const { return !_awaitableSequences.empty(); }
    Engine::Vector3 TargetPosition() const { return _targetPosition; }
    const TransparentCameraBoundsBySceneVariant* CurrentCameraBounds() const;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedStep() override;
    void OnDestroy() override;

private:
    void HandleTouches();
    void HandleMouse();
    void Pan(Engine::Vector2 screenPosition);
    void ClampPosition();
    void StartWaitingSequence();
    void RunCommand(const std::shared_ptr<Sequence>& sequence);
    void CommandDone(const std::shared_ptr<Sequence>& sequence, size_t index);

    Engine::Ref<Engine::Camera> _selfCamera;
    std::optional<Setups::GlobalMapSceneConfig> _sceneConfig;
    Engine::Vector3 _touchStart{};
    bool _isTouching = false;
    Engine::Vector3 _targetPosition{};
    Engine::Vector2 _previousTouchPosition{};
    Engine::Vector2 _velocity{};
    std::deque<std::shared_ptr<Sequence>> _awaitableSequences;
    std::shared_ptr<Sequence> _currentSequence;
    std::optional<size_t> _currentCameraBounds;
    bool _isInitialized = false;
    bool _busyByCommands = false;
    size_t _currentCommandIndex = 0;
    bool _isManualFrozen = false;
    bool _followsVariant = false;
};
