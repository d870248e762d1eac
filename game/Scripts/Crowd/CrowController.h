#pragma once
// The city's crowd. Until the inhabitants exist nobody flees a house and there is no white crowd.
#include "Engine/Behaviour.h"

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
};
