#pragma once
// Scales its object (local scale) along a straight line or a quadratic curve as its progress runs.
#include "ApplicationLibrary/View/ProgressGameObject.h"
#include "Engine/Math.h"

namespace Corvinth::Hexmoor::Library::View
{
class GameScalingObject : public CodeBase::ApplicationLibrary::View::ProgressGameObject
{
public:
    void Scale(Engine::Vector3 start, Engine::Vector3 dest, CompleteHandler completeHandler = {});
    void Scale(Engine::Vector3 start, Engine::Vector3 middle, Engine::Vector3 dest,
               CompleteHandler completeHandler = {});

protected:
    void OnProgressChange(float progress) override;

private:
    Engine::Vector3 _destScale{};
    Engine::Vector3 _middleScale{};
    Engine::Vector3 _startScale{};
};
} // namespace Corvinth::Hexmoor::Library::View
