#pragma once
// One point of a crowd path, with a trigger that the members' walking collider (tag "CrowdMember") enters.
#include "Engine/Behaviour.h"
#include "Scripts/Crowd/CROW_MEMBER_TYPE.h"
#include "Scripts/Crowd/WAY_POINT_TYPE.h"

class WayPoint : public Engine::Behaviour
{
public:
    static constexpr const char* CrowdMemberTag = "CrowdMember";

    /// Passing it counts as progress of a healer.
    bool isPathPart = true;

    /// The white direction for WHITE, else the black one.
    WAY_POINT_TYPE GetWayPointType(CROW_MEMBER_TYPE memberType) const
    {
        return memberType == CROW_MEMBER_TYPE::WHITE ? _wayPointTypeForWhite : _wayPointTypeForBlack;
    }
    int IndexLayer() const { return _indexLayer; }
    void Setup(WAY_POINT_TYPE forBlack, WAY_POINT_TYPE forWhite, int indexLayer, bool pathPart);

protected:
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    WAY_POINT_TYPE _wayPointTypeForBlack = WAY_POINT_TYPE::NONE;
    WAY_POINT_TYPE _wayPointTypeForWhite = WAY_POINT_TYPE::NONE;
    int _indexLayer = 1010;
};
