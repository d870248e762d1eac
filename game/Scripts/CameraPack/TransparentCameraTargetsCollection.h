#pragma once
// The registered camera targets of the loaded scenes.
#include <vector>

#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Scripts/CameraPack/TransparentCameraTargetType.h"

class TransparentCameraTarget;

class TransparentCameraTargetsCollection
{
public:
    void AppendCameraTarget(TransparentCameraTarget& target);
    void RemoveCameraTarget(TransparentCameraTarget& target);
    /// The world position of the first live target of that type, with z -10; without one it throws
    /// std::invalid_argument "Can not get target with type:[<type>]".
    Engine::Vector3 GetTargetPosition(TransparentCameraTargetType type) const;
    size_t Count() const { return _targets.size(); }

private:
    std::vector<Engine::Ref<TransparentCameraTarget>> _targets;
};
