#pragma once
// The city's crowd: a pool of members handed out to fleeing inhabitants and to the vans' passengers and healers.
#include <memory>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/Crowd/CrowdMemberController.h"

namespace Engine
{
class Collider2D;
class GameObject;
} // namespace Engine
namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}
class GameObjectPool;
class WayPointController;

class CrowController : public Engine::Behaviour
{
public:
    static constexpr int PoolCapacity = 16;
    static constexpr const char* STR_INVULNERABLE_CROWD = "invulnerable_crowd_";
    /// Above this many destroyed cities a stored invulnerability is cleared.
    static constexpr int64_t InvulnerableCitiesLimit = 7;

    struct State
    {
        /// While true, fog and ghost waves do not frighten healers.
        bool MembersInvulnerable = false;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& CrowdState();
    static bool MembersInvulnerable() { return CrowdState().MembersInvulnerable; }

    CrowController();
    ~CrowController() override;

    void Setup(WayPointController* wayPoints, Engine::Template member);
    WayPointController* GetWayPointController() const { return _wayPointController.Get(); }

    /// One inhabitant fleeing along path `indexPath` from way point `startPointPath`.
    void CreateHuman(int indexPath, int startPointPath);
    /// A member taken from the pool, listed, activated and parented under the way points, not yet placed.
    CrowdMemberController* CreateCrowd();
    void DeactivateCrowdMemberController(Engine::GameObject& member);
    /// Stops every listed member where it stands (the level is complete).
    void ResetAllMembers();

    const std::vector<Engine::Ref<CrowdMemberController>>& ActiveMembers() const { return _activeMembers; }
    /// The first active member of the white crowd (the healers), or null.
    CrowdMemberController* GetFirstActiveWhiteMember() const;

    bool IsEnemyEmpty() const { return _targetWhiteCrowMember.empty(); }
    void AddWhiteMember(CrowdMemberController& member);
    void AddAllWhiteMember(CrowdMemberController& member);
    void RemoveWhiteMember();
    CrowdMemberController* GetCurrentTargetMember() const { return _targetCrowMember.Get(); }
    void SetCurrentTargetMember(CrowdMemberController* member) { _targetCrowMember = member; }

    /// A fog or party-wave touch of a crowd member's collider named "trigger": a healer turns back unless the
    /// members are invulnerable.
    static void OnSkillTouchedMember(Engine::Collider2D& trigger);

    /// The member object: two figures (dark inhabitant, pale healer), markers, colliders and a poof.
    static Engine::Template MakeMemberTemplate();

protected:
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EnsurePool();

    Engine::Ref<WayPointController> _wayPointController;
    Engine::Template _crowdMemberObject;
    std::unique_ptr<GameObjectPool> _crowdPool;
    std::vector<Engine::Ref<CrowdMemberController>> _activeMembers;
    std::vector<Engine::Ref<CrowdMemberController>> _currentWhiteCrowMember;
    std::vector<Engine::Ref<CrowdMemberController>> _targetWhiteCrowMember;
    Engine::Ref<CrowdMemberController> _targetCrowMember;
    bool _listening = false;
};
