/*
 * Places the object from a bone's world position whenever the bone's x differs from the one
 * UpdateState remembered; call that again after changing the skeleton or bone name.
 */
#include "Scripts/Character/EyeMove.h"

#include "Engine/GameObject.h"
#include "Engine/SkeletonView.h"

void EyeMove::OnBegin() { UpdateState(); }

void EyeMove::UpdateState()
{
    auto* skeleton = sm.Get();
    _bone = skeleton && skeleton->HasBone(_nameBone);
    if (_bone)
        _prevX = skeleton->BoneWorldPosition(_nameBone).x;
}

void EyeMove::OnUpdate()
{
    auto* skeleton = sm.Get();
    if (!_bone || !skeleton)
        return;
    const Engine::Vector3 bone = skeleton->BoneWorldPosition(_nameBone);
    if (bone.x == _prevX)
        return;
    // With the default offset, a bone at (7, 3) gives (0, 3).
    transform().SetLocalPosition({bone.x / 3.5f + _offset.x, bone.y / 1.5f + _offset.y, 0.0f});
}
