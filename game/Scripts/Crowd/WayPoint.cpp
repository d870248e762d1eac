/*
 * Turns a trigger contact into progress along a path: a trigger collider with the crowd member tag
 * is traced up to its CrowdMemberController, whose PassWayPoint then reads this point's direction
 * and layer.
 */
#include "Scripts/Crowd/WayPoint.h"

#include "Engine/GameObject.h"
#include "Engine/Physics2D.h"
#include "Scripts/Crowd/CrowdMemberAnimationController.h"
#include "Scripts/Crowd/CrowdMemberController.h"

void WayPoint::Setup(WAY_POINT_TYPE forBlack, WAY_POINT_TYPE forWhite, int indexLayer, bool pathPart)
{
    _wayPointTypeForBlack = forBlack;
    _wayPointTypeForWhite = forWhite;
    _indexLayer = indexLayer;
    isPathPart = pathPart;
}

void WayPoint::OnTriggerEnter(Engine::Collider2D& other)
{
    if (!other.isTrigger() || other.gameObject().tag() != CrowdMemberTag)
        return;
    auto* member = other.gameObject().GetComponentInParent<CrowdMemberController>();
    if (!member)
        return;
    member->PassWayPoint(*this);
}
