#pragma once
// A line through points, with width and colour running from start to end.
#include <vector>

#include "Engine/Renderer.h"

namespace Engine
{
class LineRenderer : public Renderer
{
public:
    int positionCount() const { return static_cast<int>(_positions.size()); }
    /// Grows with copies of the last point (or the origin) or drops points from the end.
    void SetPositionCount(int count);
    /// Out-of-range indices are ignored (logged).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    const std::vector<Vector3>& positions() const { return _positions; }

    /// World units; default 0.1.
    float startWidth() const { return _startWidth; }
    void SetStartWidth(float value) { _startWidth = value; }
    float endWidth() const { return _endWidth; }
    void SetEndWidth(float value) { _endWidth = value; }
    void SetWidth(float value) { _startWidth = _endWidth = value; }
    float widthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float value) { _widthMultiplier = value; }
    Color startColor() const { return _startColor; }
    void SetStartColor(Color value) { _startColor = value; }
    Color endColor() const { return _endColor; }
    void SetEndColor(Color value) { _endColor = value; }
    void SetColor(Color value) { _startColor = _endColor = value; }
    /// Points are in world space (default) or in the object's space.
    bool useWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool value) { _useWorldSpace = value; }
    /// Joins the last point to the first.
    bool loop() const { return _loop; }
    void SetLoop(bool value) { _loop = value; }

    Rect bounds() const override;
    void Draw(Painter& painter, const Camera& camera) override;

private:
    Vector3 WorldPoint(size_t i) const;
    std::vector<Vector3> _positions;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    float _widthMultiplier = 1.0f;
    Color _startColor = Color::white();
    Color _endColor = Color::white();
    bool _useWorldSpace = true;
    bool _loop = false;
};
} // namespace Engine
