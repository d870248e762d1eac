/*
 * Scrolls a content rectangle inside a view in response to dragging, the wheel, inertia and
 * elastic return. UpdateBounds expresses both rectangles in the view's local space, and
 * CalculateOffset derives from them the shift that would bring the content back within its limits.
 * Pointer events move the content directly, while OnLateUpdate runs the motion that continues over
 * time, measures drag velocity and reports changes. Bounds describe the content's current place,
 * so they must be refreshed after it moves and before an offset is calculated.
 */
#include "Engine/Ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine::Ui
{
namespace
{
// The result keeps the sign of the stretch and approaches the view size without reaching it, so
// pulling gets harder. A stretch of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.0f)
        return 0.0f;
    return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A damped spring step: velocity is read and written back, so the caller must keep it between
// frames. The polynomial stands in for the exponential decay and keeps the step stable for long
// frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // A zero smooth time would divide by zero below.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Do not overshoot.
    if ((target - current > 0.0f) == (output > target))
    {
        output = target;
        velocity = (output - target) / std::max(deltaTime, 1e-6f);
    }
    return output;
}

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

// Without a separate viewport the component's own rectangle is the view.
RectTransform* ScrollRect::viewRect() const
{
    if (RectTransform* v = _viewport.Get())
        return v;
    return GetComponent<RectTransform>();
}

// Fills the cached bounds from a const method. With no view both keep their old values; with no
// content the content bounds are reset.
void ScrollRect::UpdateBounds() const
{
    RectTransform* view = viewRect();
    RectTransform* content = _content.Get();
    if (!view)
        return;
    Rect vr = view->rect();
    _viewBounds = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
    if (!content)
    {
        _contentBounds = {};
        return;
    }
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 mx{-mn.x, -mn.y};
    for (auto& c : corners)
    {
        // Going through world space includes the content's scale and rotation; the result is the
        // axis-aligned box around the four corners.
        Vector3 p = view->transform().InverseTransformPoint(c);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vector2 size = mx - mn;
    Vector2 centre = (mn + mx) * 0.5f;
    Vector2 pivot = content->pivot();
    Vector2 viewSize = _viewBounds.size();
    for (int axis = 0; axis < 2; ++axis)
    {
        float excess = At(viewSize, axis) - At(size, axis);
        if (excess > 0.0f)
        {
            // The centre shifts so that the pivot's side stays put. Content 60 high in a view of
            // 100 with pivot 1 has an excess of 40, so the centre moves down 20 and the top edge
            // does not move.
            At(centre, axis) -= excess * (At(pivot, axis) - 0.5f);
            At(size, axis) = At(viewSize, axis);
        }
    }
    _contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

// Gives the correction to add after moving by delta, and zero on axes that are switched off. With
// a view from 0 to 100 and content from -20 to 180, a delta of 30 puts the near edge at 10, so the
// offset is -10. The small tolerance keeps rounding from counting as overshoot.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (_def.movementType == MovementType::Unrestricted)
        return offset;
    Vector2 mn = _contentBounds.min, mx = _contentBounds.max;
    for (int axis = 0; axis < 2; ++axis)
    {
        if (!(axis == 0 ? _def.horizontal : _def.vertical))
            continue;
        float lo = At(mn, axis) + At(delta, axis);
        float hi = At(mx, axis) + At(delta, axis);
        float maxOffset = At(_viewBounds.max, axis) - hi;
        float minOffset = At(_viewBounds.min, axis) - lo;
        if (minOffset < -0.001f)
            At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f)
            At(offset, axis) = maxOffset;
    }
    return offset;
}

// Axes that do not scroll keep their current coordinate. The bounds are refreshed here because
// callers go on to use them.
void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = _content.Get();
    if (!content)
        return;
    Vector2 current = content->anchoredPosition();
    if (!_def.horizontal)
        position.x = current.x;
    if (!_def.vertical)
        position.y = current.y;
    if (position != current)
    {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// Measured in the view, not the content, because the content moves under the pointer during a
// drag.
bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const
{
    RectTransform* view = viewRect();
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    (void)eventData;
    // Pressing down stops content that is still gliding.
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (!isActiveAndEnabled() || !_content)
        return;
    UpdateBounds();
    // If the pointer cannot be mapped, the drag does not begin and later OnDrag calls are ignored.
    if (!LocalCursor(eventData, _pointerStartLocal))
        return;
    _contentStartPosition = _content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!_dragging || !isActiveAndEnabled() || !_content)
        return;
    Vector2 local;
    if (!LocalCursor(eventData, local))
        return;
    UpdateBounds();
    // Measured from the start of the drag rather than step by step, so the content lines up with
    // the pointer again after being held at an edge.
    Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
    // The delta is relative to the current position because that is what the bounds describe.
    Vector2 offset = CalculateOffset(position - _content->anchoredPosition());
    position += offset;
    // The full correction has been applied above; elastic mode gives part of it back. An offset of
    // -100 in a view of 100 leaves the content about 35.5 past the edge.
    if (_def.movementType == MovementType::Elastic)
    {
        Vector2 viewSize = _viewBounds.size();
        if (offset.x != 0.0f)
            position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0.0f)
            position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    (void)eventData;
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!isActiveAndEnabled() || !_content)
        return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // The wheel away from the user shows what is above: the content moves down.
    delta.y *= -1.0f;
    // With a single scrolling axis the stronger wheel direction drives it, so a sideways wheel can
    // scroll a vertical list.
    if (_def.vertical && !_def.horizontal)
    {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_def.horizontal && !_def.vertical)
    {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Lengthens the elastic return in the next OnLateUpdate, which then clears the flag.
    _scrolling = true;
    Vector2 position = _content->anchoredPosition() + delta * _def.scrollSensitivity;
    // Only clamped movement is corrected at once; elastic overshoot is left for OnLateUpdate to
    // pull back.
    if (_def.movementType == MovementType::Clamped)
        position += CalculateOffset(position - _content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// Clears the motion state so that enabling again does not resume an old drag or glide.
void ScrollRect::OnDisable()
{
    _dragging = false;
    _scrolling = false;
    _velocity = {};
}

void ScrollRect::OnLateUpdate()
{
    RectTransform* content = _content.Get();
    if (!content)
        return;
    UpdateBounds();
    // Unscaled time keeps scrolling alive when game time is slowed or paused.
    float dt = Time::unscaledDeltaTime();
    // A zero delta asks how far the content is out of place right now.
    Vector2 offset = CalculateOffset({});
    if (dt > 0.0f && !_dragging && (offset != Vector2{} || _velocity != Vector2{}))
    {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis)
        {
            // Decided per axis: one can spring back while the other still glides.
            if (_def.movementType == MovementType::Elastic && At(offset, axis) != 0.0f)
            {
                float speed = At(_velocity, axis);
                float smoothTime = _def.elasticity * (_scrolling ? 3.0f : 1.0f);
                float cur = At(content->anchoredPosition(), axis);
                At(position, axis) = SmoothDamp(cur, cur + At(offset, axis), speed, smoothTime, dt);
                // Ends the slow tail of the spring, so the motion comes to rest.
                if (std::fabs(speed) < 1.0f)
                    speed = 0.0f;
                At(_velocity, axis) = speed;
            }
            else if (_def.inertia)
            {
                // The rate is the share of speed left after one second, which makes the decay
                // independent of the frame rate. A rate of 0.25 over half a second leaves 0.5, so
                // 400 becomes 200.
                At(_velocity, axis) *= std::pow(_def.decelerationRate, dt);
                if (std::fabs(At(_velocity, axis)) < 1.0f)
                    At(_velocity, axis) = 0.0f;
                At(position, axis) += At(_velocity, axis) * dt;
            }
            else
                At(_velocity, axis) = 0.0f;
        }
        if (_def.movementType == MovementType::Clamped)
        {
            offset = CalculateOffset(position - content->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _def.inertia && dt > 0.0f)
    {
        // The previous position was stored at the end of the last update, so this is the speed of
        // the drag itself. Blending evens out jerky input: a frame of 0.02 s moves a fifth of the
        // way to the new value.
        Vector2 newVelocity = (content->anchoredPosition() - _prevPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, newVelocity, dt * 10.0f);
    }
    Vector2 now = content->anchoredPosition();
    // Bounds are compared too, so a resize also notifies listeners. The first run only records the
    // state.
    if (!_hasPrev || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds || now != _prevPosition)
    {
        if (_hasPrev)
            onValueChanged.Invoke(normalizedPosition());
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        // Taken before the listeners ran, so a move made by one of them is noticed on the next
        // update.
        _prevPosition = now;
        _hasPrev = true;
    }
    _scrolling = false;
}

// 0 shows the left end and 1 the right. With a view from 0 to 100 and content from -50 to 250, 200
// is hidden and the result is 50 / 200 = 0.25.
float ScrollRect::horizontalNormalizedPosition() const
{
    UpdateBounds();
    float hidden = _contentBounds.size().x - _viewBounds.size().x;
    if (hidden <= 0.0f)
        return _viewBounds.min.x > _contentBounds.min.x ? 1.0f : 0.0f;
    return (_viewBounds.min.x - _contentBounds.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const
{
    UpdateBounds();
    float hidden = _contentBounds.size().y - _viewBounds.size().y;
    // When nothing is hidden the ratio has no meaning and could divide by zero, so the result is
    // one of the two ends.
    if (hidden <= 0.0f)
        return _viewBounds.min.y > _contentBounds.min.y ? 1.0f : 0.0f;
    return (_viewBounds.min.y - _contentBounds.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// Inverts the getters: with 200 hidden and the view starting at 0, a value of 0.25 puts the
// content's near edge at -50. The content is moved directly, so this works on an axis the user
// cannot scroll, and values outside 0 to 1 are not clamped.
void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* content = _content.Get();
    if (!content)
        return;
    UpdateBounds();
    float hidden = At(_contentBounds.size(), axis) - At(_viewBounds.size(), axis);
    float targetMin = At(_viewBounds.min, axis) - value * hidden;
    float shift = targetMin - At(_contentBounds.min, axis);
    if (std::fabs(shift) > 0.01f)
    {
        Vector2 ap = content->anchoredPosition();
        At(ap, axis) += shift;
        content->SetAnchoredPosition(ap);
        // Leftover speed would carry the content away from the requested place.
        At(_velocity, axis) = 0.0f;
        UpdateBounds();
    }
}
} // namespace Engine::Ui
