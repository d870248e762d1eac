#pragma once
// Makes an object follow a bone of a skeleton, scaled down: an eye that looks where the spirit moves.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/SkeletonView.h"

namespace Engine
{
class SkeletonView;
}

class EyeMove : public Engine::Behaviour
{
public:
    /// Finds the bone again and remembers its world x.
    void UpdateState();

    void SetSkeleton(Engine::SkeletonView* skeleton) { sm = skeleton; }
    void SetBoneName(std::string name) { _nameBone = std::move(name); }
    void SetOffset(Engine::Vector2 offset) { _offset = offset; }

    Engine::Ref<Engine::SkeletonView> sm;

protected:
    void OnBegin() override;
    void OnUpdate() override;

private:
    Engine::Vector2 _offset{-2.0f, 1.0f};
    std::string _nameBone = "eyes";
    float _prevX = 0.0f;
    bool _bone = false;
};
