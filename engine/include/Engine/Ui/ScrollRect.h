#pragma once
// A scroll view: content dragged inside a clipping viewport, with inertia and elastic edges.
#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Object.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiEvent.h"

namespace Engine::Ui
{
class RectTransform;

enum class MovementType
{
    Unrestricted,
    /// May be pulled past the edges and springs back.
    Elastic,
    /// Stops at the edges.
    Clamped,
};

struct ScrollRectDef
{
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the spring-back takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Fraction of the velocity left after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
};

/// Moves `content` (a child of the viewport) by drags and the wheel. The viewport (default: its own rectangle)
/// needs a Mask or RectMask2D to clip. Runs on unscaled time in late update, so it also moves at time scale 0.
/// Buttons inside keep working: a press that turns into a drag goes to the scroll view and clicks nothing.
class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler
{
public:
    explicit ScrollRect(const ScrollRectDef& def = {}) : _def(def) {}

    /// Raised with the normalised position whenever the content moves.
    UiEvent<Vector2> onValueChanged;

    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool horizontal() const { return _def.horizontal; }
    void SetHorizontal(bool value) { _def.horizontal = value; }
    bool vertical() const { return _def.vertical; }
    void SetVertical(bool value) { _def.vertical = value; }
    MovementType movementType() const { return _def.movementType; }
    void SetMovementType(MovementType value) { _def.movementType = value; }
    float elasticity() const { return _def.elasticity; }
    void SetElasticity(float value) { _def.elasticity = value; }
    bool inertia() const { return _def.inertia; }
    void SetInertia(bool value) { _def.inertia = value; }
    float decelerationRate() const { return _def.decelerationRate; }
    void SetDecelerationRate(float value) { _def.decelerationRate = value; }
    float scrollSensitivity() const { return _def.scrollSensitivity; }
    void SetScrollSensitivity(float value) { _def.scrollSensitivity = value; }

    /// Canvas units per second.
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 value) { _velocity = value; }
    void StopMovement() { _velocity = {}; }
    bool isDragging() const { return _dragging; }

    /// 0 left / bottom, 1 right / top; with content no larger than the viewport, 0 or 1.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Bounds
    {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* viewRect() const;
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;

    ScrollRectDef _def;
    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    Vector2 _velocity;
    bool _dragging = false;
    bool _scrolling = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    mutable Bounds _viewBounds;
    mutable Bounds _contentBounds;
    Bounds _prevViewBounds;
    Bounds _prevContentBounds;
    Vector2 _prevPosition;
    bool _hasPrev = false;
};
} // namespace Engine::Ui
