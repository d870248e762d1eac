#pragma once
// The city's crowd. Until the inhabitants exist nobody flees a house and there is no white crowd.
#include "Engine/Behaviour.h"

namespace Engine
{
class Collider2D;
}
class CrowdMemberController;

class CrowController : public Engine::Behaviour
{
public:
    /// One inhabitant fleeing along path `pathIndex` from way point `startIndexPoint` (none yet).
    void CreateHuman(int pathIndex, int startIndexPoint)
    {
        (void)pathIndex;
        (void)startIndexPoint;
    }
    /// The first active member of the white crowd (the healers), or null.
    CrowdMemberController* GetFirstActiveWhiteMember() const { return nullptr; }
    /// A fog or party-wave touch of a crowd member's collider named "trigger" (a white member turns back, unless
    /// the members are invulnerable). No member exists yet.
    static void OnSkillTouchedMember(Engine::Collider2D& trigger) { (void)trigger; }
};
