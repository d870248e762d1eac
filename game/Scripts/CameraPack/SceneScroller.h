/*
 * Keeps the limits, easing shares and gesture state of a scroller that moves through the states
 * Resting, Draggable and Inertial. The pointer handlers switch to Draggable and Inertial, and the
 * per-frame update returns to Resting once the glide arrives. Freezing and animation are separate
 * flags beside the state, so thawing lets an interrupted glide go on.
 */
#pragma once
// Drags a content object with the finger and lets it glide on after release, inside limits. Frozen while a
// dialog is open; thawed when a dialog closes or the necklace changes.
#include <cmath>
#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class Camera;
class Transform;
} // namespace Engine

class SceneScroller : public Engine::Behaviour,
                      public Engine::IPointerDownHandler,
                      public Engine::IDragHandler,
                      public Engine::IPointerUpHandler
{
public:
    enum class ScrollerState
    {
        Resting = 0,
        Draggable = 1,
        Inertial = 2,
    };

    /// The last scroller created (null once it is gone).
    static SceneScroller* Instance() { return _instance.Get(); }
    static void ResetForTests() { _instance = {}; }

    float _minX = -100.0f;
    float _maxX = 100.0f;
    float _minY = -100.0f;
    float _maxY = 100.0f;
    // Multiplies the distance the content still lagged behind at release; it is not a duration.
    float _inertia = 12.0f;
    // Share of the remaining way covered per drag event; a higher value follows the finger more
    // tightly.
    float _maxLerpT = 0.15f;
    // Share covered per frame while gliding. It is not scaled by frame time, so a higher frame
    // rate makes the glide faster.
    float _minLerpT = 0.01f;
    // Runs at the end of SetContentPosition; it may be empty.
    std::function<void()> OnRefresh;

    void SetCamera(Engine::Camera* camera);
    Engine::Camera* LinkedCamera() const;
    void SetMovableContent(Engine::Transform& content);
    Engine::Vector2 MovableContentPosition() const;
    void SetConstraints(float minX, float maxX, float minY, float maxY);
    void SetContentPosition(Engine::Vector2 position);
    void MoveAnimated(Engine::Vector2 target, float duration);
    // A plain flag, not a counter: one Unfreeze undoes any number of Freeze calls.
    void Freeze() { _isFrozen = true; }
    void Unfreeze() { _isFrozen = false; }
    bool IsFrozen() const { return _isFrozen; }
    ScrollerState State() const { return _state; }

    // The easing only ever closes part of the gap, so arrival needs a tolerance; an exact
    // comparison could keep the glide running long after it stops being visible.
    static bool ApproximatelyEquals(float a, float b) { return std::abs(a - b) < 0.001f; }
    static bool ApproximatelyEquals(Engine::Vector2 a, Engine::Vector2 b)
    {
        return ApproximatelyEquals(a.x, b.x) && ApproximatelyEquals(a.y, b.y);
    }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Engine::Vector2 WorldPoint(Engine::Vector2 screen) const;
    Engine::Vector2 Clamp(Engine::Vector2 p) const;
    void MoveContentTowards(Engine::Vector2 goal, float share);
    void OnFreezeEvent();
    void OnThawEvent();

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::GameObject> _movableContent;
    Engine::Vector2 _startFingerPosition{};
    Engine::Vector2 _releaseFingerPosition{};
    // Content position at the press, the base for both drag and glide goals.
    Engine::Vector2 _startScenePosition{};
    Engine::Vector2 _targetScenePosition{};
    Engine::Vector2 _fingerOffset{};
    Engine::Vector2 _inertiaOffset{};
    Engine::Vector2 _cachedVector2{};
    bool _isFrozen = false;
    // Set while a MoveAnimated tween owns the content.
    bool _isAnimated = false;
    ScrollerState _state = ScrollerState::Resting;

    static inline Engine::Ref<SceneScroller> _instance;
};
