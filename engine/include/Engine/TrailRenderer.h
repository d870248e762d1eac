#pragma once
// A fading trail behind a moving object.
#include <deque>

#include "Engine/Renderer.h"

namespace Engine
{
class TrailRenderer : public Renderer
{
public:
    /// Seconds (game time) a point lives; default 0.5.
    float time() const { return _time; }
    void SetTime(float value) { _time = std::max(0.0f, value); }
    /// Width at the head (newest) and at the tail, world units.
    float startWidth() const { return _startWidth; }
    void SetStartWidth(float value) { _startWidth = value; }
    float endWidth() const { return _endWidth; }
    void SetEndWidth(float value) { _endWidth = value; }
    float widthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float value) { _widthMultiplier = value; }
    /// Colour at the head and at the tail.
    Color startColor() const { return _startColor; }
    void SetStartColor(Color value) { _startColor = value; }
    Color endColor() const { return _endColor; }
    void SetEndColor(Color value) { _endColor = value; }
    /// A new point is recorded once the object moved this far; default 0.05.
    float minVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float value) { _minVertexDistance = value; }
    /// While false no points are added (the trail shrinks away).
    bool emitting() const { return _emitting; }
    void SetEmitting(bool value) { _emitting = value; }
    /// Drops every point.
    void Clear() { _points.clear(); }
    int positionCount() const { return static_cast<int>(_points.size()); }

    Rect bounds() const override;
    void Draw(Painter& painter, const Camera& camera) override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    struct Point
    {
        Vector2 position;
        double born;
    };
    std::deque<Point> _points;
    float _time = 0.5f;
    float _startWidth = 0.2f;
    float _endWidth = 0.0f;
    float _widthMultiplier = 1.0f;
    Color _startColor = Color::white();
    Color _endColor = Color::white().WithAlpha(0.0f);
    float _minVertexDistance = 0.05f;
    bool _emitting = true;
};
} // namespace Engine
