#pragma once
#include "Engine/Tweens.h"

namespace Engine
{
class Transform;
}

namespace CodeBase::ApplicationLibrary::Extensions
{
class CustomExtensions
{
public:
    /// Scales the target uniformly to maxScaleValue in 0.05 s and back, pulseAmount times.
    static Engine::Tween DOPulse(Engine::Transform& target, int pulseAmount, float maxScaleValue);
};
} // namespace CodeBase::ApplicationLibrary::Extensions
