/*
 * Feeds the LineRenderer on its own object with the local positions of the followed object.
 * OnBegin switches the line to local coordinates and seeds it through Reset; OnUpdate then
 * compares the followed position with _lastPosition and passes larger moves to AddPoint, which
 * remembers the point and rewrites the line.
 */
#include "ApplicationLibrary/View/LocalTrailRenderer.h"

#include <vector>

#include "Engine/LineRenderer.h"

namespace ApplicationLibrary::View
{
Engine::LineRenderer* LocalTrailRenderer::Line()
{
    if (!_myLine.Get())
        _myLine = GetComponent<Engine::LineRenderer>();
    return _myLine.Get();
}

void LocalTrailRenderer::OnBegin()
{
    if (auto* line = Line())
        line->SetUseWorldSpace(false);
    Reset();
}

void LocalTrailRenderer::Reset()
{
    Clear();
    if (auto* followed = objToFollow.Get())
        AddPoint(followed->transform().localPosition());
}

void LocalTrailRenderer::Clear()
{
    if (auto* line = Line())
        line->SetPositionCount(0);
}

void LocalTrailRenderer::AddPoint(Engine::Vector3 point)
{
    _lastPosition = point;
    auto* line = Line();
    if (!line)
        return;
    std::vector<Engine::Vector3> points = line->positions();
    points.push_back(point);
    // Trims from the oldest end: with maxPositions 10, an eleventh point removes the first.
    if (limitTrailLength && points.size() > static_cast<size_t>(maxPositions))
        points.erase(points.begin(), points.end() - maxPositions);
    line->SetPositions(std::move(points));
}

void LocalTrailRenderer::OnUpdate()
{
    auto* followed = objToFollow.Get();
    if (!followed)
        return;
    const Engine::Vector3 position = followed->transform().localPosition();
    const Engine::Vector3 d = position - _lastPosition;
    // Compares squared lengths to spare a square root; 0.1 becomes 0.01.
    if (d.x * d.x + d.y * d.y + d.z * d.z > distIncrement * distIncrement)
        AddPoint(position);
}

void LocalTrailRenderer::OnDisable() { Clear(); }
} // namespace ApplicationLibrary::View
