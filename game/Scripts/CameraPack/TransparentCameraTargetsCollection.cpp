/*
 * Keeps references to camera targets in the order they registered, so of two live targets with one
 * type the earlier is found, and dead ones are skipped.
 */
#include "Scripts/CameraPack/TransparentCameraTargetsCollection.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/GameObject.h"
#include "Scripts/CameraPack/TransparentCameraTarget.h"

void TransparentCameraTargetsCollection::AppendCameraTarget(TransparentCameraTarget& target)
{
    _targets.emplace_back(&target);
}

void TransparentCameraTargetsCollection::RemoveCameraTarget(TransparentCameraTarget& target)
{
    // References whose target is gone are swept out in the same pass, so they do not pile up.
    std::erase_if(_targets,
                  [&](const Engine::Ref<TransparentCameraTarget>& t) { return !t.Get() || t.Get() == &target; });
}

Engine::Vector3 TransparentCameraTargetsCollection::GetTargetPosition(TransparentCameraTargetType type) const
{
    for (const auto& target : _targets)
        if (target.Get() && target->GetIdTargetType() == type)
        {
            Engine::Vector3 position = target->transform().position();
            position.z = -10.0f;
            return position;
        }
    throw std::invalid_argument("Can not get target with type:[" + Engine::EnumName(type) + "]");
}
