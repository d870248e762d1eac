#pragma once
// A chain of way points for the map's balloon. Every path component of the loaded scene adds its way points to
// the shared Path while it lives.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace GlobalMap
{
class AirBalloonPath : public Engine::Behaviour
{
public:
    /// State that outlives the scene (way points of dead scenes read as null and are removed with them).
    struct State
    {
        std::vector<Engine::Ref<Engine::GameObject>> Path;
    };
    static State& Statics();
    static std::vector<Engine::Ref<Engine::GameObject>>& Path() { return Statics().Path; }
    /// Forgets the path (when a session's game state exists; a new one starts empty anyway).
    static void ResetForTests();

    /// The component's direct children, in hierarchy order.
    void FillPathPartList();
    /// The way points from source to target inclusive (walking down or up Path), local to relatively; empty
    /// when they are the same or either is not on the path.
    static std::vector<Engine::Vector3> GetLocalPathToWaypoint(Engine::GameObject* sourceWaypoint,
                                                               Engine::GameObject* targetWaypoint,
                                                               const Engine::Transform* relatively);
    static std::vector<Engine::Vector3> ToPureLocalPositions(const Engine::Transform* relatively,
                                                             const std::vector<Engine::GameObject*>& rawPath);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _pathPart;
};
} // namespace GlobalMap
