/*
 * Keeps one ordered list of way points in the game state and cuts routes out of it. Each component
 * appends its children when created and takes them out when destroyed, so the order of creation
 * decides how the chains join. A route is the stretch of that list between two way points, turned
 * into the local space the caller names.
 */
#include "Scripts/GlobalMap/AirBalloonPath.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Scripts/Core/GameState.h"

namespace GlobalMap
{
AirBalloonPath::State& AirBalloonPath::Statics() { return Core::State().airBalloonPath; }

void AirBalloonPath::ResetForTests()
{
    if (Core::HasState())
        Statics() = State{};
}

void AirBalloonPath::FillPathPartList()
{
    _pathPart.clear();
    for (const auto& child : gameObject().children())
        _pathPart.emplace_back(child.get());
}

void AirBalloonPath::OnCreate()
{
    // A list that was filled beforehand is kept as it is.
    if (_pathPart.empty())
        FillPathPartList();
    auto& path = Path();
    // Way points that died with their scene go first, so the new ones do not follow stale entries.
    std::erase_if(path, [](const Engine::Ref<Engine::GameObject>& p) { return !p.Get(); });
    for (const auto& part : _pathPart)
        path.push_back(part);
}

void AirBalloonPath::OnDestroy()
{
    // At the end of a session the path went with the game state.
    if (!Core::HasState())
        return;
    auto& path = Path();
    for (const auto& part : _pathPart)
        std::erase_if(path, [&](const Engine::Ref<Engine::GameObject>& p) { return p == part || !p.Get(); });
}

// Every entry of rawPath must be non-null. Without a reference transform the positions stay in
// world space.
std::vector<Engine::Vector3> AirBalloonPath::ToPureLocalPositions(const Engine::Transform* relatively,
                                                                  const std::vector<Engine::GameObject*>& rawPath)
{
    std::vector<Engine::Vector3> out;
    out.reserve(rawPath.size());
    for (auto* point : rawPath)
    {
        const Engine::Vector3 world = point->transform().position();
        out.push_back(relatively ? relatively->InverseTransformPoint(world) : world);
    }
    return out;
}

std::vector<Engine::Vector3> AirBalloonPath::GetLocalPathToWaypoint(Engine::GameObject* sourceWaypoint,
                                                                    Engine::GameObject* targetWaypoint,
                                                                    const Engine::Transform* relatively)
{
    const auto& path = Path();
    // Indices are signed so that -1 can mean not found and the walk below can step downwards.
    auto indexOf = [&](Engine::GameObject* point) -> long {
        for (size_t i = 0; i < path.size(); ++i)
            if (point && path[i].Get() == point)
                return static_cast<long>(i);
        return -1;
    };
    const long i = indexOf(sourceWaypoint);
    const long j = indexOf(targetWaypoint);
    if (i < 0 || j < 0 || i == j)
        return {};
    std::vector<Engine::GameObject*> raw;
    const long step = j < i ? -1 : 1;
    // With A, B, C, D in the list, a route from D to B has i = 3, j = 1 and step -1, and yields D,
    // C, B. The exit test follows the push, so the target is included.
    for (long k = i;; k += step)
    {
        if (auto* point = path[static_cast<size_t>(k)].Get())
            raw.push_back(point);
        if (k == j)
            break;
    }
    return ToPureLocalPositions(relatively, raw);
}
} // namespace GlobalMap
